// Any bytes as an encyclopedia record: reading them raises at most the game's own error,
// and what was read is stored and read back unchanged, its name still on the third line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/frontend/encyclopedia_record.h"
#include "platform/base/game_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorgant::EncRecord record;
    try {
        record = zorgant::parseEncRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const zorgant::GameError&) {
        return 0;
    }
    const zorgant::EncRecord stored{zorgant::singleLine(record.picture), zorgant::singleLine(record.description),
                                    zorgant::singleLine(record.name)};
    if (zorgant::parseEncRecord(zorgant::encRecordBytes(record)) != stored) std::abort();
    return 0;
}
