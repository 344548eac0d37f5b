#include "KxMobile/Network/CommonFunction.h"

#include "Kobaltrix2/Common/Wire/Frame.h"

namespace KxMobile
{

const char* CommonFunction::CheckBufferIsComplete(const char* from, const char* end, bool atEnd)
{
    if (atEnd)
        return nullptr;
    const char* frame = from;
    while (frame < end)
    {
        if (end - frame < static_cast<std::ptrdiff_t>(Kx2::FRAME_HEADER_SIZE))
            return frame;
        const std::size_t size = Kx2::FRAME_HEADER_SIZE + Kx2::PayloadLength(frame);
        if (static_cast<std::size_t>(end - frame) < size)
            return frame;
        frame += size;
    }
    return nullptr;
}

ZovResult CommonFunction::ExceptionTimer(SocketArrayElem* link)
{
    const std::clock_t now = std::clock();
    if (!link->graceStart)
        link->graceStart = now;
    return now - *link->graceStart > GRACE_TICKS ? ZovResult::CONNECTION_LOST : ZovResult::ERROR_IN_GRACE;
}

void CommonFunction::Encrypt(void* frame)
{
    char* const bytes = static_cast<char*>(frame);
    Kx2::TransformPayload(Kx2::GetTransformConstant(), static_cast<std::uint8_t>(bytes[0]),
                          {bytes + Kx2::FRAME_HEADER_SIZE, Kx2::PayloadLength(bytes)});
}

void CommonFunction::Decrypt(void* frame)
{
    Encrypt(frame);
}

} // namespace KxMobile
