/*
 * Builds the dump texts in memory by walking the list or the bucket table read-only; nothing here
 * opens a file or moves the front's cursors.
 */
#include <delmesh/sweep/front/front_dumps.h>

#include <delmesh/texts/fixed_format.h>

namespace delmesh {

std::string BucketEntriesText(const BucketedFront& front)
{
    std::string text;
    if (front.bucketCount >= 1) {
        // Bucket 0 always starts at the head sentinel.
        text += "0 -xMax  \n";
        for (int32_t b = 1; b < front.bucketCount; ++b) {
            AppendInt(text, b);
            const FrontNode* entry = front.buckets[b];
            // An empty bucket still gets its line, so the text has exactly bucketCount lines.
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
    return text;
}

std::string FrontText(const BucketedFront& front)
{
    std::string text;
    // Starting past the head and stopping at the tail keeps both sentinels out; an empty front
    // gives an empty text.
    for (const FrontNode* p = front.head->next; p != nullptr && p != front.tail; p = p->next) {
        text += "v:";
        AppendInt(text, p->vertex);
        text += " x:";
        AppendFixed6(text, p->x);
        text += " y:";
        AppendFixed6(text, p->y);
        text += " ti:";
        // The last line's triangle means nothing, since no front edge leaves that node to the
        // right.
        AppendInt(text, p->triangle);
        text += " \n";
    }
    return text;
}

std::string LowerChainText(const LowerChain& chain)
{
    std::string text;
    // The chain has no sentinels, so null alone ends the walk.
    for (const FrontNode* p = chain.First(); p != nullptr; p = p->next) {
        AppendFixed6(text, p->x);
        text += ' ';
        AppendFixed6(text, p->y);
        text += ' ';
        AppendInt(text, p->triangle);
        text += " \n";
    }
    return text;
}

}  // namespace delmesh
