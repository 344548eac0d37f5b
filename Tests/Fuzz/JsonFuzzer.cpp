// Reads generated text as the JSON answers of the scratch-card service are read: the value, then each of its records.
// A value that is read from valid UTF-8 must print to text that reads back to the same text; the JSON library prints
// broken text in a way of its own.

#include "Kobaltrix2/Common/Json/JsonValue.h"
#include "Kobaltrix2/Common/Prize/ScratchCardRecords.h"
#include "Vaskor/Text/Utf8.h"

#include <cstdlib>

namespace
{

template <class Record>
void ReadAs(const Kx2::JsonValue& json)
{
    Record record;
    (void)record.TryParseJson(json);
}

void Walk(const Kx2::JsonValue& json, int depth)
{
    ReadAs<Kx2::PrizeInfo>(json);
    ReadAs<Kx2::ScratchCardPrize>(json);
    ReadAs<Kx2::ScratchCardCategory>(json);
    ReadAs<Kx2::ScratchCardInfo>(json);
    ReadAs<Kx2::ScratchCardNextCard>(json);
    ReadAs<Kx2::ScratchCardClaimNextPermission>(json);
    ReadAs<Kx2::ScratchCardClaimAllPermission>(json);
    std::string text;
    std::int32_t number = 0;
    std::uint32_t count = 0;
    bool flag = false;
    for (const char* key : {"", "id", "name", "list", "prize", "count"})
    {
        (void)json.QueryString(key, text);
        (void)json.QueryInt(key, number);
        (void)json.QueryUint(key, count);
        (void)json.QueryBool(key, flag);
    }
    constexpr int MAX_DEPTH = 4;
    if (depth < MAX_DEPTH)
        for (std::size_t i = 0; i < json.Size(); ++i)
            Walk(json[i], depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Kx2::JsonValue json;
    if (!json.TryParse(text))
        return 0;
    Walk(json, 0);
    if (Vaskor::Utf8::Encode(Vaskor::Utf8::Decode(text)) != text)
        return 0;
    const std::string printed = json.ToString();
    Kx2::JsonValue again;
    if (!again.TryParse(printed) || again.ToString() != printed)
        std::abort();
    return 0;
}
