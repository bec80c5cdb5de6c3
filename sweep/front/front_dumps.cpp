#include <delmesh/sweep/front/front_dumps.h>

#include <delmesh/io/fixed_format.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

bool DumpBucketEntries(const BucketedFront& front, std::string* error, const std::string& folder)
{
    std::string text;
    if (front.bucketCount >= 1) {
        // Bucket 0 always starts at the head sentinel.
        text += "0 -xMax  \n";
        for (int32_t b = 1; b < front.bucketCount; ++b) {
            AppendInt(text, b);
            const FrontNode* entry = front.buckets[b];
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
    return WriteTextFile(PathInFolder(folder, "SkipEntries.txt"), text, error) == 1;
}

bool DumpFront(const BucketedFront& front, std::string* error, const std::string& folder)
{
    std::string text;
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
    return WriteTextFile(PathInFolder(folder, FRONT_DUMP_FILE), text, error) == 1;
}

bool DumpLowerChain(const LowerChain& chain, std::string* error, const std::string& folder)
{
    std::string text;
    for (const FrontNode* p = chain.First(); p != nullptr; p = p->next) {
        AppendFixed6(text, p->x);
        text += ' ';
        AppendFixed6(text, p->y);
        text += ' ';
        AppendInt(text, p->triangle);
        text += " \n";
    }
    return WriteTextFile(PathInFolder(folder, "DCL.txt"), text, error) == 1;
}

std::string PathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

}  // namespace delmesh
