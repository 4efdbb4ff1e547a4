/*
 * Builds the records command. Create and set-password run here, while show, verify and admit hand
 * off to RunRecordsShow, RunRecordsVerify and RunRecordsAdmit. Maintenance and convert are added
 * through AddRecordsMaintenanceCommands and AddRecordsConvertCommand. AddRecordsCommands either
 * uses the caller's environment and password input, or makes ToolServices with the real file
 * system and a terminal or stream password input. In the second case the ToolServices are shared
 * with every callback through keepAlive. runRecordsCommand prepends "records" to its arguments and
 * runs them through RunCommandLine with a stream password input.
 */
#include "records/cli/RecordsCommand.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>

#include "cli/support/CommandLine.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/SystemRandom.h"
#include "records/PasswordStore.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileCreation.h"
#include "records/cli/CommandSupport.h"
#include "records/cli/ConsoleDialogs.h"
#include "records/cli/ConvertCommand.h"
#include "records/cli/MaintenanceCommands.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCreateUsage = "usage: quorvane-cli records create PATH [--from SOURCE]";
constexpr const char* kShowUsage = "usage: quorvane-cli records show PATH";
constexpr const char* kVerifyUsage = "usage: quorvane-cli records verify PATH [--repair [--wait SECONDS]]";
constexpr const char* kAdmitUsage =
    "usage: quorvane-cli records admit PATH --section zn|ze|tn|te --score N --name NAME [--game FILE]\n"
    "                                   [--wait SECONDS]";
constexpr const char* kSetPasswordUsage =
    "usage: quorvane-cli records set-password PATH --regular|--master [--blank] [--wait SECONDS]\n"
    "       (the new password is asked twice at a terminal, else read as one line of standard input)";

std::string recordsUsage() {
    return std::string("usage: quorvane-cli records create PATH [--from SOURCE]\n") +
           "       quorvane-cli records show PATH\n" +
           "       quorvane-cli records verify PATH [--repair [--wait SECONDS]]\n" +
           "       quorvane-cli records admit PATH --section zn|ze|tn|te --score N --name NAME [--game FILE]"
           " [--wait SECONDS]\n" +
           "       quorvane-cli records set-password PATH --regular|--master [--blank] [--wait SECONDS]\n" +
           "       quorvane-cli records rename PATH --section S --rank N [--name NAME] [--date DATE]\n" +
           "       quorvane-cli records delete PATH --section S --rank N [--rank N]...\n" +
           "       quorvane-cli records copy SOURCE DEST --section S --rank N [--rank N]...\n" +
           "       quorvane-cli records title PATH TEXT\n" +
           "       quorvane-cli records sound PATH --on|--off [--locked|--unlocked]\n" +
           "       quorvane-cli records convert OLD.rec NEW.zog\n" +
           "exit status: 0 done, 1 failed or faults found, 2 bad arguments, 3 game not admitted,\n" +
           "             4 file busy, 5 section changed meanwhile (nothing changed)";
}

// The real services of the tool, alive as long as its commands.
struct ToolServices {
    // env holds references to the services above it; declaring it after them makes them
    // constructed first. passwords stays empty until AddRecordsCommands fills it.
    explicit ToolServices(std::ostream& err) : dialogs(err) {}
    PosixFileSystem files;
    SystemClock clock;
    SystemRandom random;
    ConsoleDialogs dialogs;
    NoBusyPointer busy;
    PasswordHasher hasher;
    RecordsCommandEnvironment env{files, clock, random, dialogs, busy, hasher};
    std::unique_ptr<PasswordInput> passwords;
};

// Same --wait range as the maintenance commands: 0 to 86400 seconds.
CLI::Option* waitOption(CLI::App* command, std::optional<double>& seconds) {
    return command->add_option("--wait", seconds, "seconds to wait for a lock held by another station")
        ->check(CLI::Range(0.0, 86400.0));
}

}  // namespace

void RunRecordsCreate(const RecordsCreateOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    const std::string& path = options.path;
    // Without --from, the new file starts from freshRecord1(). With --from, it starts from record
    // 1 of that file after initialiseIfUnmarked.
    SectionIndex source = freshRecord1();
    if (options.from) {
        if (!passesLengthTest(env.files, *options.from, io.err)) {
            io.exitCode = kExitFailed;
            return;
        }
        RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
        auto bytes = readRecord(access, *options.from, 1);
        if (!bytes) {
            io.err << "Reading file " << *options.from << ", record 1, failed.\n";
            io.exitCode = kExitFailed;
            return;
        }
        source = SectionIndex::fromBytes(*bytes);
        source.initialiseIfUnmarked();
    }
    // createRecordsFile gives AlreadyExists for an existing path, and that case gets its own
    // message. Every failure exits 1.
    FileStatus status = createRecordsFile(env.files, path, source);
    if (!status.ok()) {
        if (status.failure == FileFailure::AlreadyExists) {
            io.err << "File " << path << " already exists; a Records file is never replaced.\n";
        } else {
            io.err << "Creating file " << path << " failed: " << status.text << '\n';
        }
        io.exitCode = kExitFailed;
        return;
    }
    Json json = Json::object();
    json["path"] = JsonText(path);
    json["created"] = true;
    json["bytes"] = RecordsFile::kFileLength;
    json["from"] = options.from ? Json(JsonText(*options.from)) : Json(nullptr);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunRecordsSetPassword(const RecordsSetPasswordOptions& options, PasswordInput& passwords,
                           RecordsCommandEnvironment& env, CommandIo& io) {
    const std::string& path = options.path;
    io.exitCode = kExitFailed;
    // The file is checked before a password is asked for, so nobody is prompted to type one for a
    // file that cannot take it.
    if (!passesLengthTest(env.files, path, io.err)) return;
    if (env.files.isReadOnly(path)) {
        io.err << "File " << path
               << " is marked \"Read Only\".  You will not be able to make changes to it.\n";
        return;
    }
    // --blank skips the password input entirely and stores kBlankPasswordText.
    std::string password = kBlankPasswordText;
    if (!options.blank) {
        std::optional<std::string> typed = passwords.newPassword(io.err);
        if (!typed) return;
        password = std::move(*typed);
        if (!isAcceptablePassword(password)) {
            // A refused password is zero-filled before the message is written.
            std::fill(password.begin(), password.end(), '\0');
            io.err << "records set-password: a password is 1 to 25 letters and digits\n";
            return;
        }
    }
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    if (options.waitSeconds) access.setLockWaitLimit(waitLimitMs(*options.waitSeconds));
    const std::int16_t result = storePassword(
        access, env.hasher, path, options.regular ? PasswordKind::Regular : PasswordKind::Master, password);
    // The password is zero-filled right after the store, before its result is looked at, so every
    // later path leaves it cleared.
    std::fill(password.begin(), password.end(), '\0');
    if (result != 0) {
        if (access.lastFailure() == RecordsFailure::Busy) {
            io.err << busyMessage(path, "The password was not stored.") << '\n';
            io.exitCode = kExitBusy;
        } else {
            io.err << "The password was not stored in file " << path << ".\n";
        }
        return;
    }
    Json json = Json::object();
    json["path"] = JsonText(path);
    json["password"] = options.regular ? "regular" : "master";
    json["blank"] = options.blank;
    json["stored"] = true;
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

namespace {

// keepAlive: what the callbacks need kept alive beyond the caller (the tool's own services).
void addRecordsCommands(CLI::App& app, CommandIo& io, RecordsCommandEnvironment& env,
                        PasswordInput& passwords, const std::shared_ptr<void>& keepAlive) {
    CLI::App* records =
        app.add_subcommand("records", "Records files: create, show, verify, admit games, passwords");
    SetUsage(*records, recordsUsage());
    // Exactly one subcommand of records must be given.
    records->require_subcommand(1);

    auto create = std::make_shared<RecordsCreateOptions>();
    CLI::App* createCommand = records->add_subcommand("create", "Creates a new Records file");
    SetUsage(*createCommand, kCreateUsage);
    createCommand->add_option("PATH", create->path)->required();
    createCommand->add_option("--from", create->from);
    createCommand->callback([create, keepAlive, &env, &io] { RunRecordsCreate(*create, env, io); });

    auto showPath = std::make_shared<std::string>();
    CLI::App* showCommand = records->add_subcommand("show", "Prints a Records file's settings and games");
    SetUsage(*showCommand, kShowUsage);
    showCommand->add_option("PATH", *showPath)->required();
    showCommand->callback([showPath, keepAlive, &env, &io] { RunRecordsShow(*showPath, env, io); });

    auto verify = std::make_shared<RecordsVerifyOptions>();
    CLI::App* verifyCommand = records->add_subcommand("verify", "Checks every section of a Records file");
    SetUsage(*verifyCommand, kVerifyUsage);
    verifyCommand->add_option("PATH", verify->path)->required();
    CLI::Option* repair = verifyCommand->add_flag("--repair", verify->repair,
                                                  "first put back a change that was stopped halfway");
    // needs(repair) makes CLI11 refuse --wait unless --repair is given.
    waitOption(verifyCommand, verify->waitSeconds)->needs(repair);
    verifyCommand->callback([verify, keepAlive, &env, &io] { RunRecordsVerify(*verify, env, io); });

    auto admit = std::make_shared<RecordsAdmitOptions>();
    CLI::App* admitCommand = records->add_subcommand("admit", "Admits a game into a section");
    SetUsage(*admitCommand, kAdmitUsage);
    admitCommand->add_option("PATH", admit->path)->required();
    admitCommand->add_option("--section", admit->section)
        ->required()
        ->check(CLI::IsMember({"zn", "ze", "tn", "te"}));
    // The score range is that of a signed 16-bit number.
    admitCommand->add_option("--score", admit->score)->required()->check(CLI::Range(-32768, 32767));
    admitCommand->add_option("--name", admit->name)->required();
    admitCommand->add_option("--game", admit->game);
    waitOption(admitCommand, admit->waitSeconds);
    admitCommand->callback([admit, keepAlive, &env, &io] {
        // An empty name, or one of only spaces, gives npos and is refused before RunRecordsAdmit.
        if (admit->name.find_first_not_of(' ') == std::string::npos) {
            UsageError(io, std::string("records admit: --name must not be empty\n") + kAdmitUsage);
            return;
        }
        RunRecordsAdmit(*admit, env, io);
    });

    auto password = std::make_shared<RecordsSetPasswordOptions>();
    CLI::App* passwordCommand =
        records->add_subcommand("set-password", "Stores the regular or the master password");
    SetUsage(*passwordCommand, kSetPasswordUsage);
    passwordCommand->add_option("PATH", password->path)->required();
    CLI::Option* regular = passwordCommand->add_flag("--regular", password->regular);
    CLI::Option* master = passwordCommand->add_flag("--master", password->master);
    regular->excludes(master);
    passwordCommand->add_flag("--blank", password->blank);
    waitOption(passwordCommand, password->waitSeconds);
    passwordCommand->callback([password, keepAlive, &passwords, &env, &io] {
        // Equal flags mean neither or both were given; CLI11 also refuses both.
        if (password->regular == password->master) {
            UsageError(io,
                       std::string("records set-password: give --regular or --master\n") + kSetPasswordUsage);
            return;
        }
        RunRecordsSetPassword(*password, passwords, env, io);
    });

    AddRecordsMaintenanceCommands(*records, io, env, keepAlive);

    AddRecordsConvertCommand(*records, io, env, keepAlive);
}

}  // namespace

void AddRecordsCommands(CLI::App& app, CommandIo& io, RecordsCommandEnvironment& env,
                        PasswordInput& passwords) {
    // No keepAlive is needed: the caller owns env and passwords, and they must outlive app.
    addRecordsCommands(app, io, env, passwords, nullptr);
}

void AddRecordsCommands(CLI::App& app, CommandIo& io) {
    auto services = std::make_shared<ToolServices>(io.err);
    // A terminal on standard input gets the twice-typed, echo-off prompt; otherwise one line is
    // read from std::cin.
    if (::isatty(STDIN_FILENO))
        services->passwords = std::make_unique<TerminalPasswordInput>(STDIN_FILENO);
    else
        services->passwords = std::make_unique<StreamPasswordInput>(std::cin);
    // services is passed as keepAlive, so the tool's services live as long as any command callback
    // holds it.
    addRecordsCommands(app, io, services->env, *services->passwords, services);
}

int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in, RecordsCommandEnvironment& env) {
    CLI::App app{"records", "quorvane-cli"};
    CommandIo io{out, err};
    StreamPasswordInput passwords(in);
    AddRecordsCommands(app, io, env, passwords);
    // "records" is prepended because the arguments start after the records word, while app parses
    // it as its subcommand.
    std::vector<std::string> words{"records"};
    words.insert(words.end(), args.begin(), args.end());
    return RunCommandLine(app, io, words);
}

}  // namespace quorvane

namespace quorvane {

int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in) {
    // The services live on the stack for this one call; only their env is used, and passwords come
    // from `in` as a stream.
    ToolServices services(err);
    return runRecordsCommand(args, out, err, in, services.env);
}

}  // namespace quorvane
