/*
 * Turns the front's buckets, the front itself and the lower chain into plain text, one line per
 * entry. Each dump walks its structure without changing it, gathers the lines in one string and
 * passes that to WriteText, which alone touches the disk and reports failure.
 */
#include "front/front_dumps.h"

#include "geometry/fixed_format.h"
#include "geometry/text_file_writer.h"

namespace {

// Builds the whole text first: the dumps are small and read-only, and the
// writer only has to report whether the file could be made.
bool WriteText(const char* name, const std::string& text, std::string* error) {
    TextFileWriter writer;
    if (writer.Open(name)) {
        writer.Buffer() = text;
        if (writer.Commit()) return true;
    }
    // A failed Open and a failed Commit both end up here, so the caller gets the writer's message
    // in either case.
    if (error != nullptr) *error = writer.Error();
    return false;
}

}  // namespace

bool DumpBucketEntries(const SimpleSkipList& front, std::string* error) {
    std::string text;
    // Without buckets the text stays empty, but the file is still written.
    if (front.bucketCount >= 1) {
        // Bucket 0 always starts at the head sentinel.
        text += "0 -xMax  \n";
        for (int32_t b = 1; b < front.bucketCount; ++b) {
            AppendInt(text, b);
            const FrontNode* entry = front.buckets[b];
            // An empty bucket keeps its line, such as "3 NULL", so line numbers stay in step with
            // bucket numbers.
            if (entry == nullptr) {
                text += " NULL \n";
                continue;
            }
            text += ' ';
            AppendFixed6(text, entry->x);
            text += ' ';
            AppendFixed6(text, entry->y);
            text += " \n";
        }
    }
    return WriteText("SkipEntries.txt", text, error);
}

bool DumpFront(const SimpleSkipList& front, std::string* error) {
    std::string text;
    // Starting after head and stopping at tail leaves both sentinels out; the null test also ends
    // the walk if the links run out before tail.
    for (const FrontNode* p = front.head->next; p != nullptr && p != front.tail; p = p->next) {
        text += "v:";
        AppendInt(text, p->vertex);
        text += " x:";
        AppendFixed6(text, p->x);
        text += " y:";
        AppendFixed6(text, p->y);
        text += " ti:";
        AppendInt(text, p->triangle);
        text += " \n";
    }
    return WriteText("AFLow.txt", text, error);
}

bool DumpLowerChain(const LowerChain& chain, std::string* error) {
    std::string text;
    // This chain is followed until its links end, with no sentinel to skip; an empty chain gives
    // an empty file.
    for (const FrontNode* p = chain.First(); p != nullptr; p = p->next) {
        AppendFixed6(text, p->x);
        text += ' ';
        AppendFixed6(text, p->y);
        text += ' ';
        AppendInt(text, p->triangle);
        text += " \n";
    }
    return WriteText("DCL.txt", text, error);
}
