/*
 * Checks a Records file and reports what it finds as one JSON object. The report holds the length
 * test, the outcome of an optional repair, the journal state, and then, for each section, its
 * index marker, its invariant problems and, for each ranked game, whether its stored id matches
 * the index. For Zoglets sections the game's tamper test is reported as well. RunRecordsVerify
 * runs repair, then inspectRecordsJournal, then verifySection once per section. Every check folds
 * into one ok flag that picks between the OK and failed statuses. If a record cannot be read or
 * the repair fails, only a message is printed and no JSON.
 */
#include <algorithm>

#include "records/GlobGameRecord.h"
#include "records/RecordsFile.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/TamperCode.h"
#include "records/TrackerGameRecord.h"
#include "records/cli/CommandSupport.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

// One section's index and ranked games as verify reports them; nothing when a record cannot be read.
std::optional<Json> verifySection(RecordsAccess& access, const std::string& path, RandomAccessFile& file,
                                  RecordsSection s, bool& holds) {
    RecordBytes bytes;
    // A failed read makes the caller drop the whole report, not just this section.
    if (access.readRawRecord(path, file, indexRecordOf(s), bytes) != 0) return std::nullopt;
    SectionIndex index = SectionIndex::fromBytes(bytes);
    // An index never written since the file was made is all zero bytes and reads as an empty section.
    const bool untouched = std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
    // A marker is required unless every byte is zero. Zero bytes give "unset", which still passes.
    // Nonzero bytes without a marker give "invalid", which fails the section.
    const std::string marker = index.hasMarker() ? "present" : untouched ? "unset" : "invalid";
    // Both unset and invalid indexes are initialised before the invariants are checked, so the
    // problems listed are those of the initialised index and not of its raw bytes.
    index.initialiseIfUnmarked();
    const std::vector<std::string> problems = sectionProblems(index);
    // Only the length and the journal were checked before this; holds collects the section's
    // result from here on and ends up in the section's ok field.
    holds = problems.empty() && marker != "invalid";

    Json section = Json::object();
    section["section"] = shortNameOf(s);
    section["indexRecord"] = indexRecordOf(s);
    section["marker"] = marker;
    section["problems"] = Json::array();
    for (const auto& p : problems)
        section["problems"].push_back(JsonText(p));
    Json games = Json::array();
    if (hasUsableRanking(index)) {
        for (int rank = 1; rank <= index.count; ++rank) {
            const int slot = index.slotAtRank(rank);
            // A section's game records are consecutive, starting at firstGameRecordOf. For
            // example, slot 3 is read from the first game record plus 2.
            const int recordNumber = firstGameRecordOf(s) + slot - 1;
            RecordBytes gameBytes;
            if (access.readRawRecord(path, file, recordNumber, gameBytes) != 0) return std::nullopt;
            // The first 16-bit value of the game record is compared with the game id the index
            // keeps for that slot.
            const bool idMatches = getInt16(gameBytes, 0) == index.gameIdOfSlot(slot);
            Json game = Json::object();
            game["rank"] = rank;
            game["slot"] = slot;
            game["gameId"] = index.gameIdOfSlot(slot);
            game["gameIdMatch"] = idMatches;
            holds = holds && idMatches;
            // Only Zoglets game records carry a tamper code. Other sections get null, and the
            // check does not count against them.
            if (isZogletsSection(s)) {
                const bool tamperOk = passesTamperTest(GlobGameRecord::fromBytes(gameBytes));
                game["tamperTest"] = tamperOk;
                holds = holds && tamperOk;
            } else {
                game["tamperTest"] = nullptr;
            }
            games.push_back(std::move(game));
        }
    }
    section["games"] = std::move(games);
    section["ok"] = holds;
    return section;
}

const char* journalStateText(JournalState state) {
    switch (state) {
        case JournalState::None:
            return "none";
        case JournalState::Whole:
            return "whole";
        case JournalState::Torn:
            return "torn";
        case JournalState::Unreadable:
            return "unreadable";
    }
    // Reached only for a value outside the enumerators; it is reported as unreadable.
    return "unreadable";
}

const char* recoveryText(JournalRecovery::Outcome outcome) {
    switch (outcome) {
        case JournalRecovery::Outcome::NoJournal:
            return "none";
        case JournalRecovery::Outcome::RolledBack:
            return "rolledBack";
        case JournalRecovery::Outcome::TornJournalRemoved:
            return "tornJournalRemoved";
    }
    // Reached only for a value outside the enumerators.
    return "none";
}

// --repair: takes the lock, which puts back a change that was stopped halfway. Nothing (and the
// message, with io's status) when it could not.
std::optional<Json> repair(const RecordsVerifyOptions& options, RecordsCommandEnvironment& env,
                           CommandIo& io) {
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    // Without --wait the lock wait is whatever RecordsAccess uses by default.
    if (options.waitSeconds) access.setLockWaitLimit(waitLimitMs(*options.waitSeconds));
    JournalRecovery found;
    if (access.repairInterruptedChange(options.path, &found) != 0) {
        // A lock held elsewhere gives the busy status. Any other failure keeps the failed status
        // the caller set before calling.
        if (access.lastFailure() == RecordsFailure::Busy) {
            io.err << busyMessage(options.path, "Nothing was repaired.") << '\n';
            io.exitCode = kExitBusy;
        } else {
            io.err << "File " << options.path << " could not be repaired.\n";
        }
        return std::nullopt;
    }
    Json json = Json::object();
    json["outcome"] = recoveryText(found.outcome);
    // The records reported by the recovery.
    json["records"] = found.records;
    return json;
}

}  // namespace

void RunRecordsVerify(const RecordsVerifyOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    const std::string& path = options.path;
    // Stays failed unless every check holds and the JSON is printed.
    io.exitCode = kExitFailed;
    if (!env.files.exists(path)) {
        io.err << "File " << path << " was not found.\n";
        return;
    }
    const LengthResult length = env.files.length(path);
    // No value means the length passes. When the length itself could not be read, the status text
    // of that read is the problem.
    const std::optional<std::string> lengthProblem =
        length.status.ok() ? RecordsFile::lengthTestMessage(path, length.length) : length.status.text;

    Json json = Json::object();
    json["path"] = JsonText(path);
    json["length"] = Json::object();
    json["length"]["ok"] = !lengthProblem;
    // Reported even when the length test fails, so the JSON shows the size that was judged.
    json["length"]["bytes"] = static_cast<std::int64_t>(length.length);
    if (lengthProblem) json["length"]["message"] = JsonText(*lengthProblem);

    // The whole report or none: a file that cannot be read gives only the message.
    bool allHold = !lengthProblem;
    // The repair runs only on a file of passing length. If it fails, the command returns without
    // printing anything.
    if (options.repair && allHold) {
        std::optional<Json> repaired = repair(options, env, io);
        if (!repaired) return;
        json["repair"] = std::move(*repaired);
    }
    // A journal beside the file is a change that was stopped halfway (or is being made right now):
    // the file does not hold what it should until the journal is put back.
    const JournalState journal = inspectRecordsJournal(env.files, path);
    json["journal"] = journalStateText(journal);
    // Torn and unreadable journals stop the section checks as well: the sections stay an empty
    // array, and ok is false.
    if (journal != JournalState::None) {
        allHold = false;
        io.err << "File " << path << " has a journal of a change that was stopped halfway; "
               << "records verify --repair puts it back.\n";
    }
    Json sections = Json::array();
    // The sections are read only when the length passes and there is no journal.
    if (allHold) {
        RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
        std::unique_ptr<RandomAccessFile> file;
        if (access.openRecordsShared(path, file) != 0) {
            io.err << "Opening file " << path << " failed.\n";
            return;
        }
        for (RecordsSection s : kAllSections) {
            bool holds = false;
            std::optional<Json> section = verifySection(access, path, *file, s, holds);
            if (!section) {
                io.err << "Reading file " << path << " failed.\n";
                return;
            }
            sections.push_back(std::move(*section));
            allHold = allHold && holds;
        }
    }
    json["sections"] = std::move(sections);
    json["ok"] = allHold;
    PrintJson(io, json);
    // Any fault found, including one reported only in the JSON, gives the failed status.
    io.exitCode = allHold ? kExitOk : kExitFailed;
}

}  // namespace quorvane
