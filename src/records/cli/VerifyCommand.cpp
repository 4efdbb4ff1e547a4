#include <algorithm>

#include "records/GlobGameRecord.h"
#include "records/RecordsFile.h"
#include "records/RecordsSection.h"
#include "records/SectionIndex.h"
#include "records/SectionInvariants.h"
#include "records/TamperCode.h"
#include "records/TrackerGameRecord.h"
#include "records/cli/CommandSupport.h"
#include "platform/JsonWriter.h"

namespace quorvane {

int runVerify(const CommandArgs& args, std::ostream& out, std::ostream& err, RecordsCommandEnvironment& env) {
    if (args.positional.size() != 1) {
        err << "usage: records verify PATH\n";
        return kExitUsage;
    }
    const std::string& path = args.positional[0];
    if (!env.files.exists(path)) {
        err << "File " << path << " was not found.\n";
        return kExitFailed;
    }
    LengthResult length = env.files.length(path);
    std::optional<std::string> lengthProblem =
        length.status.ok() ? RecordsFile::lengthTestMessage(path, length.length) : length.status.text;

    JsonWriter json(out);
    json.beginObject().field("path", path);
    json.key("length")
        .beginObject()
        .field("ok", !lengthProblem)
        .field("bytes", static_cast<std::int64_t>(length.length));
    if (lengthProblem) json.field("message", *lengthProblem);
    json.endObject();

    bool allHold = !lengthProblem;
    json.key("sections").beginArray();
    RecordsAccess access(env.files, env.clock, env.dialogs, env.busy);
    std::unique_ptr<RandomAccessFile> file;
    if (allHold && access.openRecordsShared(path, file) != 0) {
        err << "Opening file " << path << " failed.\n";
        return kExitFailed;
    }
    for (RecordsSection s : kAllSections) {
        if (!allHold && !file) break;
        RecordBytes bytes;
        if (access.readRawRecord(path, *file, indexRecordOf(s), bytes) != 0) return kExitFailed;
        SectionIndex index = SectionIndex::fromBytes(bytes);
        // An index never written since the file was made is all zero bytes and reads as an empty section.
        bool untouched = std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
        const char* marker = index.hasMarker() ? "present" : untouched ? "unset" : "invalid";
        index.initialiseIfUnmarked();
        std::vector<std::string> problems = sectionProblems(index);
        bool sectionHolds = problems.empty() && std::string(marker) != "invalid";

        json.beginObject()
            .field("section", shortNameOf(s))
            .field("indexRecord", indexRecordOf(s))
            .field("marker", marker);
        json.key("problems").beginArray();
        for (const auto& p : problems)
            json.value(p);
        json.endArray();
        json.key("games").beginArray();
        if (hasUsableRanking(index)) {
            for (int rank = 1; rank <= index.count; ++rank) {
                int slot = index.slotAtRank(rank);
                int recordNumber = firstGameRecordOf(s) + slot - 1;
                RecordBytes gameBytes;
                if (access.readRawRecord(path, *file, recordNumber, gameBytes) != 0) return kExitFailed;
                bool idMatches = getInt16(gameBytes, 0) == index.gameIdOfSlot(slot);
                json.beginObject()
                    .field("rank", rank)
                    .field("slot", slot)
                    .field("gameId", index.gameIdOfSlot(slot));
                json.field("gameIdMatch", idMatches);
                sectionHolds = sectionHolds && idMatches;
                if (isZogletsSection(s)) {
                    bool tamperOk = passesTamperTest(GlobGameRecord::fromBytes(gameBytes));
                    json.field("tamperTest", tamperOk);
                    sectionHolds = sectionHolds && tamperOk;
                } else {
                    json.key("tamperTest").null();
                }
                json.endObject();
            }
        }
        json.endArray().field("ok", sectionHolds).endObject();
        allHold = allHold && sectionHolds;
    }
    json.endArray().field("ok", allHold).endObject();
    out << '\n';
    return allHold ? kExitOk : kExitFailed;
}

}  // namespace quorvane
