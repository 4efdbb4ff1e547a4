#include "records/PasswordField.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/cli/CommandSupport.h"
#include "platform/JsonWriter.h"

namespace quorvane {

int runShow(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env) {
    if (args.positional.size() != 1) {
        err << "usage: records show PATH\n";
        return kExitUsage;
    }
    const std::string& path = args.positional[0];
    if (!passesLengthTest(env.files, path, err)) return kExitFailed;

    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return kExitFailed;
    SectionIndex indexes[4];
    for (RecordsSection s : kAllSections) {
        if (access.readSectionIndex(path, *file, indexRecordOf(s), indexes[static_cast<int>(s)]) != 0) {
            return kExitFailed;
        }
    }
    file->close();

    const SectionIndex& record1 = indexes[0];
    JsonWriter json(out);
    json.beginObject()
        .field("path", path)
        .field("title", record1.title.text())
        .field("soundOff", record1.soundInitiallyOff())
        .field("soundLocked", record1.soundIsLocked())
        .field("regularPasswordBlank", isBlankPassword(record1.regularPassword))
        .field("masterPasswordBlank", isBlankPassword(record1.masterPassword));
    json.key("sections").beginArray();
    for (RecordsSection s : kAllSections) {
        const SectionIndex& index = indexes[static_cast<int>(s)];
        json.beginObject()
            .field("section", shortNameOf(s))
            .field("name", displayNameOf(s))
            .field("count", static_cast<int>(index.count))
            .field("minScore", static_cast<int>(index.minScore));
        json.key("games").beginArray();
        if (hasUsableRanking(index)) {
            for (int rank = 1; rank <= index.count; ++rank) {
                int slot = index.slotAtRank(rank);
                json.beginObject()
                    .field("rank", rank)
                    .field("slot", slot)
                    .field("score", index.scoreOfSlot(slot))
                    .field("name", index.nameOfSlot(slot))
                    .field("date", index.dateOfSlot(slot))
                    .field("gameId", index.gameIdOfSlot(slot))
                    .endObject();
            }
        }
        json.endArray().endObject();
    }
    json.endArray().endObject();
    out << '\n';
    return kExitOk;
}

}  // namespace quorvane
