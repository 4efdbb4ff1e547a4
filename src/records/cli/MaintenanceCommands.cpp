/*
 * Implements the records rename, delete, copy, title and sound commands. Each Run function first
 * sets exit code 1, so an early return that sets no other code reports failure. It then checks its
 * arguments and refuses the file if it fails the length test or is marked read-only. Next it
 * builds a RecordsAccess with the optional lock wait. For section changes it reads the section
 * index once as the kept copy that the change call is checked against. On success it prints one
 * JSON object and sets exit code 0. AddRecordsMaintenanceCommands binds the CLI11 options into
 * shared option structs that the command callbacks own.
 */
#include "records/cli/MaintenanceCommands.h"

#include <algorithm>
#include <set>

#include "cli/support/CommandLine.h"
#include "records/AnsiText.h"
#include "records/FileSettingsChange.h"
#include "records/RecordsSection.h"
#include "records/SectionInvariants.h"
#include "records/SectionMaintenance.h"
#include "records/cli/CommandSupport.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// The second line is indented to sit under the first option; every usage error from rename ends
// with this text.
constexpr const char* kRenameUsage =
    "usage: quorvane-cli records rename PATH --section zn|ze|tn|te --rank N [--name NAME] [--date "
    "MM-DD-YYYY]\n"
    "                                    [--wait SECONDS]";
constexpr const char* kDeleteUsage =
    "usage: quorvane-cli records delete PATH --section zn|ze|tn|te --rank N [--rank N]... [--wait SECONDS]";
constexpr const char* kCopyUsage =
    "usage: quorvane-cli records copy SOURCE DEST --section zn|ze|tn|te --rank N [--rank N]... [--wait "
    "SECONDS]";
constexpr const char* kTitleUsage = "usage: quorvane-cli records title PATH TEXT [--wait SECONDS]";
constexpr const char* kSoundUsage =
    "usage: quorvane-cli records sound PATH --on|--off [--locked|--unlocked] [--wait SECONDS]";

// A Records file the command may change: of the right length, and not marked read-only.
bool changeableFile(FileSystem& files, const std::string& path, std::ostream& err) {
    // The length test comes first, so a file of the wrong length is refused for that reason before
    // its read-only mark is asked about.
    if (!passesLengthTest(files, path, err)) return false;
    if (files.isReadOnly(path)) {
        err << "File " << path << " is marked \"Read Only\".  You will not be able to make changes to it.\n";
        return false;
    }
    return true;
}

// Without --wait the access keeps its own lock wait limit; with it, the seconds pass through
// waitLimitMs. All section reads and changes of one command go through this one access, so
// lastFailure later describes the call that failed.
RecordsAccess accessFor(RecordsCommandEnvironment& env, const std::optional<double>& waitSeconds) {
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    if (waitSeconds) access.setLockWaitLimit(waitLimitMs(*waitSeconds));
    return access;
}

// The section as the command sees it before it changes anything: the kept copy of the optimistic check.
std::optional<SectionIndex> readSection(RecordsAccess& access, const std::string& path,
                                        RecordsSection section, std::ostream& err) {
    std::unique_ptr<RandomAccessFile> file;
    SectionIndex index;
    // The || short-circuits, so *file is dereferenced only after openRecordsShared returned 0;
    // both failures get the same message naming the index record.
    if (access.openRecordsShared(path, file) != 0 ||
        access.readSectionIndex(path, *file, indexRecordOf(section), index) != 0) {
        err << "Reading file " << path << ", record " << indexRecordOf(section) << ", failed.\n";
        return std::nullopt;
    }
    // The file is closed before returning, so the later change call opens it again itself.
    file->close();
    // A section whose ranking cannot be used is refused here, before any rank is looked up in it.
    if (!hasUsableRanking(index)) {
        err << "The " << displayNameOf(section) << " section of file " << path
            << " is damaged; records verify tells more.\n";
        return std::nullopt;
    }
    return index;
}

// Ranks are 1-based and must lie in 1..count; the first bad one ends the check. Example: count 3
// and --rank 4 gives "holds 3 games: there is no rank 4."
bool ranksPresent(const SectionIndex& index, const std::vector<int>& ranks, RecordsSection section,
                  const std::string& path, std::ostream& err) {
    for (int rank : ranks) {
        if (rank < 1 || rank > index.count) {
            err << "The " << displayNameOf(section) << " section of file " << path << " holds " << index.count
                << (index.count == 1 ? " game" : " games") << ": there is no rank " << rank << ".\n";
            return false;
        }
    }
    return true;
}

Json gameJson(const SectionIndex& index, int rank) {
    // Ranks and slots differ: the rank is turned into its slot, and every field is then read by
    // slot; both numbers go into the JSON.
    const int slot = index.slotAtRank(rank);
    Json game = Json::object();
    game["rank"] = rank;
    game["slot"] = slot;
    game["score"] = index.scoreOfSlot(slot);
    game["name"] = JsonText(index.nameOfSlot(slot));
    game["date"] = JsonText(index.dateOfSlot(slot));
    game["gameId"] = index.gameIdOfSlot(slot);
    return game;
}

// Ends a command whose change was not made.
void reportNotChanged(RecordsAccess& access, SectionChangeOutcome outcome, const std::string& path,
                      const std::string& what, CommandIo& io) {
    // The ChangedElsewhere outcome is tested first and wins over lastFailure; it exits 5 and never
    // uses `what`. Otherwise a Busy failure exits 4, and anything else exits 1.
    if (outcome == SectionChangeOutcome::ChangedElsewhere) {
        io.err << "That Records Section of file " << path
               << " was just updated by someone else.  Nothing was changed; run the command again to "
                  "act on the current records.\n";
        io.exitCode = kExitSectionChanged;
        return;
    }
    if (access.lastFailure() == RecordsFailure::Busy) {
        io.err << busyMessage(path, what + " not changed.") << '\n';
        io.exitCode = kExitBusy;
        return;
    }
    io.err << what << " not changed in file " << path << ".\n";
    io.exitCode = kExitFailed;
}

// The section name gets a usage error here as well as through the CLI11 IsMember check, because a
// direct call to a Run function does not go through that check.
std::optional<RecordsSection> sectionOf(const std::string& name, CommandIo& io, const char* command) {
    auto section = sectionFromShortName(name);
    if (!section) UsageError(io, std::string("records ") + command + ": --section must be zn, ze, tn or te");
    return section;
}

bool hasRepeats(const std::vector<int>& ranks) {
    // Repeats show up as a smaller set. Example: {2, 5, 2} gives the set {2, 5}, so size 2 differs
    // from 3 and the result is true.
    return std::set<int>(ranks.begin(), ranks.end()).size() != ranks.size();
}

bool isDateText(const std::string& date) {
    // Only the MM-DD-YYYY shape and digits are checked. That makes the std::stoi calls below
    // always parse two digits.
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (date[i] < '0' || date[i] > '9') return false;
    }
    const int month = std::stoi(date.substr(0, 2));
    const int day = std::stoi(date.substr(3, 2));
    // Month must be 1..12 and day 1..31; the day range does not depend on the month, and the year
    // can be any four digits.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool hasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast to unsigned char keeps UTF-8 bytes of 128 and above from turning negative and
        // being counted as control characters. Only bytes 0..31 and 127 match.
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
}

}  // namespace

void RunRecordsRename(const RecordsRenameOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    // Checks run in this order: section, name, date, then at least one of the two. Only after that
    // is the file itself looked at.
    io.exitCode = kExitFailed;
    const auto section = sectionOf(options.section, io, "rename");
    if (!section) return;
    std::optional<std::string> name;
    if (options.name) {
        name = trimBlanks(*options.name);
        // The 30-character limit is measured on the ANSI conversion of the trimmed name, not on
        // its UTF-8 bytes. A name of only blanks trims to empty and is refused.
        if (name->empty() || hasControlCharacters(*name) || utf8ToAnsi(*name).size() > 30) {
            UsageError(io, std::string("records rename: --name is 1 to 30 characters, not all blanks\n") +
                               kRenameUsage);
            return;
        }
    }
    if (options.date && !isDateText(*options.date)) {
        UsageError(io, std::string("records rename: --date is MM-DD-YYYY\n") + kRenameUsage);
        return;
    }
    if (!name && !options.date) {
        UsageError(io, std::string("records rename: give --name, --date or both\n") + kRenameUsage);
        return;
    }
    if (!changeableFile(env.files, options.path, io.err)) return;
    RecordsAccess access = accessFor(env, options.waitSeconds);
    const auto kept = readSection(access, options.path, *section, io.err);
    if (!kept || !ranksPresent(*kept, {options.rank}, *section, options.path, io.err)) return;

    const SectionChangeOutcome outcome =
        changeNamesAndDates(access, options.path, *section, *kept, {{options.rank, name, options.date}});
    if (outcome != SectionChangeOutcome::Done) {
        reportNotChanged(access, outcome, options.path, "The name and date were", io);
        return;
    }
    // The JSON comes from a copy of the kept index with the new values applied, not from a new
    // read. Slots are 1-based here: a rank stored in slot 4 writes name[3].
    SectionIndex changed = *kept;
    const auto s = static_cast<std::size_t>(changed.slotAtRank(options.rank) - 1);
    if (name) changed.name[s].set(*name);
    if (options.date) changed.date[s].set(*options.date);
    Json json = Json::object();
    json["path"] = JsonText(options.path);
    json["section"] = shortNameOf(*section);
    json["renamed"] = gameJson(changed, options.rank);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunRecordsDelete(const RecordsDeleteOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    io.exitCode = kExitFailed;
    const auto section = sectionOf(options.section, io, "delete");
    if (!section) return;
    if (options.ranks.empty() || hasRepeats(options.ranks)) {
        UsageError(io, std::string("records delete: give each --rank once\n") + kDeleteUsage);
        return;
    }
    if (!changeableFile(env.files, options.path, io.err)) return;
    RecordsAccess access = accessFor(env, options.waitSeconds);
    const auto kept = readSection(access, options.path, *section, io.err);
    if (!kept || !ranksPresent(*kept, options.ranks, *section, options.path, io.err)) return;

    // Marks are indexed by rank minus one. Example: --rank 2 --rank 5 sets marked[1] and
    // marked[4]. The same array drives both the deletion and the JSON below.
    std::array<bool, SectionIndex::kSlots> marked{};
    for (int rank : options.ranks)
        marked[static_cast<std::size_t>(rank - 1)] = true;
    const SectionChangeOutcome outcome = deleteRankedGames(access, options.path, *section, *kept, marked);
    if (outcome != SectionChangeOutcome::Done) {
        reportNotChanged(access, outcome, options.path, "The section was", io);
        return;
    }
    Json deleted = Json::array();
    // The deleted games come from the kept, pre-delete copy and are listed in rank order, not in
    // the order the --rank options were given.
    for (int rank = 1; rank <= kept->count; ++rank) {
        if (marked[static_cast<std::size_t>(rank - 1)]) deleted.push_back(gameJson(*kept, rank));
    }
    Json json = Json::object();
    json["path"] = JsonText(options.path);
    json["section"] = shortNameOf(*section);
    json["deleted"] = std::move(deleted);
    // The new count is worked out without a reread. Example: 7 games with two ranks deleted gives
    // 5.
    json["count"] = kept->count - static_cast<int>(options.ranks.size());
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunRecordsCopy(const RecordsCopyOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    io.exitCode = kExitFailed;
    const auto section = sectionOf(options.section, io, "copy");
    if (!section) return;
    if (options.ranks.empty() || hasRepeats(options.ranks)) {
        UsageError(io, std::string("records copy: give each --rank once\n") + kCopyUsage);
        return;
    }
    // The source is only read, so it needs just the length test; only the destination must be
    // changeable.
    if (!passesLengthTest(env.files, options.source, io.err)) return;
    if (!changeableFile(env.files, options.dest, io.err)) return;
    RecordsAccess access = accessFor(env, options.waitSeconds);

    // Copy: the games as the source section holds them, each record checked against its index entry.
    const auto sourceKept = readSection(access, options.source, *section, io.err);
    if (!sourceKept || !ranksPresent(*sourceKept, options.ranks, *section, options.source, io.err)) return;
    const RankedGamesRead read =
        readRankedGames(access, options.source, *section, *sourceKept, options.ranks);
    // Moved and Failed leave exit code 1. ChangedElsewhere goes through reportNotChanged for exit
    // 5, with an empty `what` that this outcome never prints.
    switch (read.outcome) {
        case RankedGamesRead::Outcome::Done:
            break;
        case RankedGamesRead::Outcome::Moved:
            io.err << "File " << options.source << ": " << movedRecordMessage(read.movedRank) << '\n';
            return;
        case RankedGamesRead::Outcome::ChangedElsewhere:
            reportNotChanged(access, SectionChangeOutcome::ChangedElsewhere, options.source, "", io);
            return;
        case RankedGamesRead::Outcome::Failed:
            io.err << "Reading the games of file " << options.source << " failed.\n";
            return;
    }

    // Paste: the games that qualify go into the destination section as one change.
    const auto destKept = readSection(access, options.dest, *section, io.err);
    if (!destKept) return;
    const PasteResult result = pasteGames(access, options.dest, *section, *destKept, read.games);
    if (result.outcome != SectionChangeOutcome::Done) {
        reportNotChanged(access, result.outcome, options.dest, "The section was", io);
        return;
    }
    // Looked up by the numeric value of PasteResult::Status, so these names rely on the
    // enumerators being 0..3 in this order.
    static const char* statusNames[] = {"added", "notQualified", "displaced", "notAdded"};
    Json games = Json::array();
    // Read games are paired with the --rank arguments by position, so read.games[j] is reported
    // under options.ranks[j].
    for (std::size_t j = 0; j < read.games.size(); ++j) {
        const HeldGame& held = read.games[j];
        Json game = Json::object();
        game["rank"] = options.ranks[j];
        game["score"] = static_cast<int>(held.score);
        game["name"] = JsonText(held.name);
        game["date"] = JsonText(held.date);
        game["gameId"] = static_cast<int>(held.gameId);
        game["status"] = statusNames[static_cast<int>(result.status[j])];
        // A slot of 0 stands for a game that was given no place, and it prints as null.
        game["slot"] = result.slots[j] != 0 ? Json(result.slots[j]) : Json(nullptr);
        games.push_back(std::move(game));
    }
    const int notQualified = result.count(PasteResult::Status::NotQualified);
    Json json = Json::object();
    json["source"] = JsonText(options.source);
    json["dest"] = JsonText(options.dest);
    json["section"] = shortNameOf(*section);
    json["added"] = result.count(PasteResult::Status::Added);
    json["notQualified"] = notQualified;
    json["games"] = std::move(games);
    // The message appears only when some game did not qualify. Example: one of three gives
    // notQualifiedMessage(1, 3).
    json["message"] = notQualified > 0
                          ? Json(notQualifiedMessage(notQualified, static_cast<int>(read.games.size())))
                          : Json(nullptr);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunRecordsTitle(const RecordsTitleOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    io.exitCode = kExitFailed;
    const std::string title = trimBlanks(options.text);
    // The title is trimmed but may be empty. Its length limit, kMaxTitleLength, is measured on the
    // ANSI conversion.
    if (hasControlCharacters(title) || utf8ToAnsi(title).size() > kMaxTitleLength) {
        UsageError(
            io, std::string("records title: the title is up to 60 characters on one line\n") + kTitleUsage);
        return;
    }
    if (!changeableFile(env.files, options.path, io.err)) return;
    RecordsAccess access = accessFor(env, options.waitSeconds);
    if (storeTitle(access, options.path, title) != 0) {
        // storeTitle reports only a status number, so the outcome passed is Failed. Only the Busy
        // test inside reportNotChanged can give a different code.
        reportNotChanged(access, SectionChangeOutcome::Failed, options.path, "The title was", io);
        return;
    }
    Json json = Json::object();
    json["path"] = JsonText(options.path);
    json["title"] = JsonText(title);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunRecordsSound(const RecordsSoundOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    io.exitCode = kExitFailed;
    // on == off catches both none and both flags; CLI11 refuses both as well, but direct calls do
    // not go through it.
    if (options.on == options.off || (options.locked && options.unlocked)) {
        UsageError(
            io,
            std::string("records sound: give --on or --off, and at most one of --locked and --unlocked\n") +
                kSoundUsage);
        return;
    }
    if (!changeableFile(env.files, options.path, io.err)) return;
    RecordsAccess access = accessFor(env, options.waitSeconds);
    std::optional<bool> locked;
    // With neither --locked nor --unlocked, no lock value is passed; the JSON still reports the
    // lock setting that storeSoundSettings returns in `stored`.
    if (options.locked || options.unlocked) locked = options.locked;
    SoundSettings stored;
    if (storeSoundSettings(access, options.path, options.off, locked, &stored) != 0) {
        reportNotChanged(access, SectionChangeOutcome::Failed, options.path, "The sound settings were", io);
        return;
    }
    Json json = Json::object();
    json["path"] = JsonText(options.path);
    json["soundOff"] = stored.soundOff;
    json["soundLocked"] = stored.soundLocked;
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

namespace {

CLI::Option* addWait(CLI::App* command, std::optional<double>& seconds) {
    // The range 0 to 86400 seconds caps the wait at one day.
    return command->add_option("--wait", seconds, "seconds to wait for a lock held by another station")
        ->check(CLI::Range(0.0, 86400.0));
}

CLI::Option* addSection(CLI::App* command, std::string& section) {
    return command->add_option("--section", section)
        ->required()
        ->check(CLI::IsMember({"zn", "ze", "tn", "te"}));
}

}  // namespace

void AddRecordsMaintenanceCommands(CLI::App& records, CommandIo& io, RecordsCommandEnvironment& env,
                                   const std::shared_ptr<void>& keepAlive) {
    // Each option struct is held in a shared_ptr captured by its callback, so the storage CLI11
    // parses into outlives this function. env and io are captured by reference and must outlive
    // the app. keepAlive is copied into every callback.
    auto rename = std::make_shared<RecordsRenameOptions>();
    CLI::App* renameCommand = records.add_subcommand("rename", "Changes the name or date of a stored game");
    SetUsage(*renameCommand, kRenameUsage);
    renameCommand->add_option("PATH", rename->path)->required();
    addSection(renameCommand, rename->section);
    // CLI11 limits a rank to 1..10 at parse time; whether the section holds that many games is
    // checked later by ranksPresent.
    renameCommand->add_option("--rank", rename->rank)->required()->check(CLI::Range(1, 10));
    renameCommand->add_option("--name", rename->name);
    renameCommand->add_option("--date", rename->date);
    addWait(renameCommand, rename->waitSeconds);
    renameCommand->callback([rename, keepAlive, &env, &io] { RunRecordsRename(*rename, env, io); });

    auto remove = std::make_shared<RecordsDeleteOptions>();
    CLI::App* deleteCommand = records.add_subcommand("delete", "Deletes stored games from a section");
    SetUsage(*deleteCommand, kDeleteUsage);
    deleteCommand->add_option("PATH", remove->path)->required();
    addSection(deleteCommand, remove->section);
    deleteCommand->add_option("--rank", remove->ranks)->required()->check(CLI::Range(1, 10));
    addWait(deleteCommand, remove->waitSeconds);
    deleteCommand->callback([remove, keepAlive, &env, &io] { RunRecordsDelete(*remove, env, io); });

    auto copy = std::make_shared<RecordsCopyOptions>();
    CLI::App* copyCommand =
        records.add_subcommand("copy", "Copies stored games into the same section of another Records file");
    SetUsage(*copyCommand, kCopyUsage);
    copyCommand->add_option("SOURCE", copy->source)->required();
    copyCommand->add_option("DEST", copy->dest)->required();
    addSection(copyCommand, copy->section);
    copyCommand->add_option("--rank", copy->ranks)->required()->check(CLI::Range(1, 10));
    addWait(copyCommand, copy->waitSeconds);
    copyCommand->callback([copy, keepAlive, &env, &io] { RunRecordsCopy(*copy, env, io); });

    auto title = std::make_shared<RecordsTitleOptions>();
    CLI::App* titleCommand = records.add_subcommand("title", "Sets the title of a Records file");
    SetUsage(*titleCommand, kTitleUsage);
    titleCommand->add_option("PATH", title->path)->required();
    titleCommand->add_option("TEXT", title->text)->required();
    addWait(titleCommand, title->waitSeconds);
    titleCommand->callback([title, keepAlive, &env, &io] { RunRecordsTitle(*title, env, io); });

    auto sound = std::make_shared<RecordsSoundOptions>();
    CLI::App* soundCommand = records.add_subcommand("sound", "Sets the sound settings of a Records file");
    SetUsage(*soundCommand, kSoundUsage);
    soundCommand->add_option("PATH", sound->path)->required();
    CLI::Option* on = soundCommand->add_flag("--on", sound->on, "sound is initially on");
    CLI::Option* off = soundCommand->add_flag("--off", sound->off, "sound is initially off");
    // excludes makes CLI11 reject --on with --off; giving neither is caught in RunRecordsSound.
    on->excludes(off);
    CLI::Option* locked = soundCommand->add_flag("--locked", sound->locked, "users cannot switch sound");
    CLI::Option* unlocked = soundCommand->add_flag("--unlocked", sound->unlocked, "users can switch sound");
    locked->excludes(unlocked);
    addWait(soundCommand, sound->waitSeconds);
    soundCommand->callback([sound, keepAlive, &env, &io] { RunRecordsSound(*sound, env, io); });
}

}  // namespace quorvane
