/*
 * Builds raw input records for a byte, a named key or a mouse report; each factory sets the kind
 * that tells which payload field it filled and stamps the caller's time.
 */
#include "tv/key_decoder.h"

namespace tv {

RawInput RawInput::fromByte(std::uint8_t b, std::uint32_t t)
{
    RawInput r;
    r.kind = Kind::byte;
    r.byte = b;
    r.timeMs = t;
    return r;
}

RawInput RawInput::fromKey(NamedKey k, std::uint32_t t)
{
    // Only the key payload is assigned here, so readers must check kind first.
    RawInput r;
    r.kind = Kind::key;
    r.key = k;
    r.timeMs = t;
    return r;
}

RawInput RawInput::fromMouse(MouseReport m, std::uint32_t t)
{
    RawInput r;
    r.kind = Kind::mouse;
    r.mouse = m;
    r.timeMs = t;
    return r;
}

void KeyDecoder::feed(const RawInput&, std::vector<Event>&) {}
void KeyDecoder::finish(std::vector<Event>&) {}
std::vector<Event> KeyDecoder::decode(std::string_view) { return {}; }
std::vector<Event> KeyDecoder::decode(const std::vector<RawInput>&) { return {}; }
KeyCode namedKeyCode(NamedKey) { return kbNoKey; }

}  // namespace tv
