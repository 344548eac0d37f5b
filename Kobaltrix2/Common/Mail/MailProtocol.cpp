/*
 * Reads and writes the mail records that end in text or hold a list. The fixed fields go first,
 * and totalSize then tells the reader how much text follows.
 */
#include "Kobaltrix2/Common/Mail/MailProtocol.h"

namespace KxMobile
{

namespace
{

using ListPreamble = std::array<std::uint8_t, 24>;

/// The text at the end of a record, whose size is the peer's word.
std::string ReadText(Vaskor::MemoryReader& reader, std::int32_t totalSize, std::int32_t sizeWithoutText)
{
    // A total below the fixed size counts as no text, and a larger claim is cut to the bytes left:
    // 45 against 40 claims 5, but yields 3 if only 3 remain.
    const auto claimed = static_cast<std::size_t>(std::max(totalSize, sizeWithoutText) - sizeWithoutText);
    std::string text(std::min(claimed, reader.GetRemaining()), '\0');
    reader.Read(text.data(), text.size());
    return text.substr(0, text.find('\0'));
}

} // namespace

void MailSendRecord::ReadFromStream(Vaskor::MemoryReader& reader)
{
    LeadingFields(reader);
    content = ReadText(reader, totalSize, SIZE);
}

void MailSendRecord::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    // LeadingFields is not const, so it runs on a copy of the head. totalSize goes out as it
    // stands: for 10 bytes of content the caller must have set 86.
    tagMAIL_DATA head = *this;
    head.LeadingFields(writer);
    writer.Write(content.data(), content.size());
    writer.WriteUint32(0);
}

void MailListRecord::ReadFromStream(Vaskor::MemoryReader& reader)
{
    reader.ReadObject<ListPreamble>();
    // A count of zero or less adds no heads.
    for (auto count = reader.ReadObject<std::int32_t>(); count > 0; --count)
        heads.push_back(reader.ReadObject<tagMAIL_DATA>());
}

void MailListRecord::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    writer(ListPreamble{}, static_cast<std::int32_t>(heads.size()));
    for (const tagMAIL_DATA& head : heads)
        writer(head);
}

void tagMAIL_DATA_EXT::ReadFromStream(Vaskor::MemoryReader& reader)
{
    reader(user, mailId, totalSize, attributes);
    text = ReadText(reader, totalSize, SIZE);
}

void tagMAIL_DATA_EXT::WriteToStream(Vaskor::MemoryWriter& writer) const
{
    writer(user, mailId, totalSize, attributes);
    writer.Write(text.data(), text.size());
    writer.WriteUint16(0);
}

} // namespace KxMobile
