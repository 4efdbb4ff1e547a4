#include "records/cli/RecordsCommand.h"

#include <istream>
#include <ostream>

#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/SystemRandom.h"
#include "records/PasswordStore.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileCreation.h"
#include "records/cli/CommandSupport.h"
#include "records/cli/ConsoleDialogs.h"
#include "platform/JsonWriter.h"

namespace quorvane {

namespace {

constexpr const char* kUsage =
    "usage: records create PATH [--from SOURCE]\n"
    "       records show PATH\n"
    "       records verify PATH\n"
    "       records admit PATH --section zn|ze|tn|te --score N --name NAME [--game FILE]\n"
    "       records set-password PATH --regular|--master [--blank]   (new password on standard input)\n";

// How many times the tool answers Retry to "Waiting for Access" (three tries each) before it gives up.
constexpr int kWaitRounds = 4;

int runCreate(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env) {
    if (args.positional.size() != 1) {
        err << "usage: records create PATH [--from SOURCE]\n";
        return kExitUsage;
    }
    const std::string& path = args.positional[0];
    SectionIndex source = freshRecord1();
    auto from = args.option("--from");
    if (from) {
        if (!passesLengthTest(env.files, *from, err)) return kExitFailed;
        RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
        auto bytes = readRecord(access, *from, 1);
        if (!bytes) {
            err << "Reading file " << *from << ", record 1, failed.\n";
            return kExitFailed;
        }
        source = SectionIndex::fromBytes(*bytes);
        source.initialiseIfUnmarked();
    }
    FileStatus status = createRecordsFile(env.files, path, source);
    if (!status.ok()) {
        if (status.failure == FileFailure::AlreadyExists) {
            err << "File " << path << " already exists; a Records file is never replaced.\n";
        } else {
            err << "Creating file " << path << " failed: " << status.text << '\n';
        }
        return kExitFailed;
    }
    JsonWriter json(out);
    json.beginObject()
        .field("path", path)
        .field("created", true)
        .field("bytes", static_cast<std::int64_t>(RecordsFile::kFileLength));
    json.key("from");
    if (from) {
        json.value(*from);
    } else {
        json.null();
    }
    json.endObject();
    out << '\n';
    return kExitOk;
}

int runSetPassword(const CommandArgs& args, std::ostream& out, std::ostream& err, std::istream& in,
                   RecordsCommandEnvironment& env) {
    const bool regular = args.has("--regular");
    const bool master = args.has("--master");
    if (args.positional.size() != 1 || regular == master) {
        err << "usage: records set-password PATH --regular|--master [--blank]\n";
        return kExitUsage;
    }
    const std::string& path = args.positional[0];
    if (!passesLengthTest(env.files, path, err)) return kExitFailed;
    if (env.files.isReadOnly(path)) {
        err << "File " << path << " is marked \"Read Only\".  You will not be able to make changes to it.\n";
        return kExitFailed;
    }
    const bool blank = args.has("--blank");
    std::string password = kBlankPasswordText;
    if (!blank) {
        std::getline(in, password);
        if (!password.empty() && password.back() == '\r') password.pop_back();
        if (!isAcceptablePassword(password)) {
            err << "records set-password: a password is 1 to 25 letters and digits\n";
            return kExitFailed;
        }
    }
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    std::int16_t result = storePassword(access, env.hasher, path,
                                        regular ? PasswordKind::Regular : PasswordKind::Master, password);
    std::fill(password.begin(), password.end(), '\0');
    if (result != 0) {
        err << "The password was not stored in file " << path << ".\n";
        return kExitFailed;
    }
    JsonWriter json(out);
    json.beginObject()
        .field("path", path)
        .field("password", regular ? "regular" : "master")
        .field("blank", blank)
        .field("stored", true)
        .endObject();
    out << '\n';
    return kExitOk;
}

}  // namespace

int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in, RecordsCommandEnvironment& env) {
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    std::optional<CommandArgs> parsed;
    if (command == "create") {
        parsed = parseCommandArgs(rest, {"--from"}, {}, err);
        return parsed ? runCreate(*parsed, out, err, env) : kExitUsage;
    }
    if (command == "show") {
        parsed = parseCommandArgs(rest, {}, {}, err);
        return parsed ? runShow(*parsed, out, err, env) : kExitUsage;
    }
    if (command == "verify") {
        parsed = parseCommandArgs(rest, {}, {}, err);
        return parsed ? runVerify(*parsed, out, err, env) : kExitUsage;
    }
    if (command == "admit") {
        parsed = parseCommandArgs(rest, {"--section", "--score", "--name", "--game"}, {}, err);
        return parsed ? runAdmit(*parsed, out, err, env) : kExitUsage;
    }
    if (command == "set-password") {
        parsed = parseCommandArgs(rest, {}, {"--regular", "--master", "--blank"}, err);
        return parsed ? runSetPassword(*parsed, out, err, in, env) : kExitUsage;
    }
    err << "records: unknown command " << command << '\n' << kUsage;
    return kExitUsage;
}

int runRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      std::istream& in) {
    PosixFileSystem files;
    SystemClock clock;
    SystemRandom random;
    ConsoleDialogs dialogs(err, kWaitRounds);
    NoBusyPointer busy;
    PasswordHasher hasher;
    RecordsCommandEnvironment env{files, clock, random, dialogs, busy, hasher};
    return runRecordsCommand(args, out, err, in, env);
}

}  // namespace quorvane
