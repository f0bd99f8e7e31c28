/*
 * Turns layout, skeleton and atlas files into unpacked FlatBuffers objects, and evaluates
 * animation channels. The binary and the text path both end in `unpack`, which verifies a buffer
 * before reading it. Skeletons and atlases go through a cache by file name, while a layout is
 * decoded anew at each call. For playback, `sample` gives a channel's value at a frame, and
 * `pictureOf` uses such a value as an index into the channel's pictures.
 */
#include "Engine/Formats/Formats.h"

#include <flatbuffers/idl.h>
#include <zlib.h>

#include "Engine/Actions/Ease.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine::formats {
namespace {

constexpr char kSchema[] =
#include "Formats.schema"
    ;
constexpr size_t kChecksumSize = 4;

template <class Table>
using Native = std::unique_ptr<typename Table::NativeTableType>;

template <class Table>
Native<Table> unpack(const uint8_t* bytes, size_t size) {
    // `GetRoot` follows the offsets in the buffer without checking them, so the verifier has to
    // accept the buffer first.
    if (!flatbuffers::Verifier(bytes, size).VerifyBuffer<Table>(LayoutIdentifier())) return nullptr;
    return Native<Table>(flatbuffers::GetRoot<Table>(bytes)->UnPack());
}

Native<Layout> fromBinary(const std::string& content) {
    // The last four bytes are a little-endian CRC-32 of everything before them: of 104 bytes, the
    // first 100 are summed and unpacked.
    if (content.size() < kChecksumSize) return nullptr;
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    const size_t size = content.size() - kChecksumSize;
    uint32_t checksum = 0;
    std::memcpy(&checksum, bytes + size, kChecksumSize);
    return flatbuffers::EndianScalar(checksum) == crc32_z(0, bytes, size) ? unpack<Layout>(bytes, size) : nullptr;
}

template <class Table>
Native<Table> fromText(const std::string& content, const char* tableName) {
    // Anything but an object would be read as more of the schema, which can include other files.
    const size_t start = content.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || content[start] != '{') return nullptr;
    flatbuffers::Parser parser;
    // The order matters: the schema defines the table that becomes the root, and the root type
    // decides how the JSON is read.
    if (!parser.Parse(kSchema) || !parser.SetRootType(tableName) || !parser.ParseJson(content.c_str())) return nullptr;
    return unpack<Table>(parser.builder_.GetBufferPointer(), parser.builder_.GetSize());
}

template <class Decode>
auto readWith(const std::string& file, const char* kind, Decode decode) -> decltype(decode(file)) {
    const auto content = files::read(file);
    if (!content) return nullptr;
    auto decoded = decode(*content);
    if (!decoded) log::error("damaged %s: %s", kind, file.c_str());
    return decoded;
}

/// Parsing a skeleton's text costs a frame tens of milliseconds, so the last reading of each file is kept, and shared
/// while the file holds the same text.
template <class Table>
std::shared_ptr<const typename Table::NativeTableType> readTextOnce(const std::string& file, const char* kind,
                                                                    const char* tableName) {
    struct Reading {
        std::string content;
        std::shared_ptr<const typename Table::NativeTableType> data;
    };
    // Each table type has a map of its own, so skeletons and atlases never meet under one name.
    static auto& readings = *new std::unordered_map<std::string, Reading>;  // Outlives the game's singletons.
    auto content = files::read(file);
    if (!content) return nullptr;
    Reading& last = readings[file];
    // The file is read at every call and only the parsing is saved, so a changed file is noticed
    // at the next call.
    if (last.data && last.content == *content) return last.data;
    std::shared_ptr<const typename Table::NativeTableType> data = fromText<Table>(*content, tableName);
    // The last good reading stays in the map, but the caller gets null while the file is damaged.
    if (!data) {
        log::error("damaged %s: %s", kind, file.c_str());
        return nullptr;
    }
    last = {std::move(*content), data};
    return data;
}

float eased(Ease kind, float t) {
    static const auto elastic = ease::elasticOut();
    switch (kind) {
        case Ease::Smooth:
            return ease::sineInOut(t);
        case Ease::Step:
            // Progress stays 0, so the earlier key's value holds until the frame reaches the next
            // key.
            return 0;
        case Ease::In:
            return ease::sineIn(t);
        case Ease::Out:
            return ease::sineOut(t);
        case Ease::BackIn:
            return ease::backIn(t);
        case Ease::BackOut:
            return ease::backOut(t);
        case Ease::Bounce:
            return ease::bounceOut(t);
        case Ease::Elastic:
            return elastic(t);
        default:
            return t;
    }
}

}  // namespace

std::shared_ptr<const LayoutT> readLayout(const std::string& file) {
    return readWith(file, "layout", [&](const std::string& content) {
        return file.ends_with(".csb") ? fromBinary(content) : fromText<Layout>(content, "Layout");
    });
}

std::shared_ptr<const SkeletonT> readSkeleton(const std::string& file) {
    return readTextOnce<Skeleton>(file, "skeleton", "Skeleton");
}

std::shared_ptr<const AtlasT> readAtlas(const std::string& file) {
    return readTextOnce<Atlas>(file, "atlas", "Atlas");
}

const AnimationT* findAnimation(const std::vector<std::unique_ptr<AnimationT>>& animations, const std::string& name) {
    // With duplicate names the first wins. The vector keeps ownership of the result.
    const auto found = std::ranges::find(animations, name, &AnimationT::name);
    return found == animations.end() ? nullptr : found->get();
}

bool isSwitch(Property property) {
    return property == Property::Visible || property == Property::Picture || property == Property::Z;
}

// Expects the keys in rising order of frames. The first key later than `frame` ends the segment,
// and its ease shapes the way there. For values 10 at frame 0 and 20 at frame 10, with an ease
// that leaves t alone, frame 5 gives t = 0.5 and so 15.
std::optional<float> sample(const ChannelT& channel, float frame, float extent) {
    const auto& keys = channel.keys;
    // A value of 5 with a share of 0.5 and an extent of 200 gives 105.
    const auto valueOf = [extent](const KeyT& key) { return key.value + key.share * extent; };
    const auto next = std::ranges::find_if(keys, [frame](const auto& key) { return key->frame > frame; });
    if (next == keys.begin()) {
        // Before its first key a channel already holds that key's value, unless it is a switch.
        return keys.empty() || isSwitch(channel.property) ? std::nullopt : std::optional(valueOf(**next));
    }
    const KeyT& from = **std::prev(next);
    if (next == keys.end()) return valueOf(from);
    const KeyT& to = **next;
    // The search ensures from.frame <= frame < to.frame, so the divisor is above zero even when
    // two keys share a frame.
    return std::lerp(valueOf(from), valueOf(to), eased(to.ease, (frame - from.frame) / (to.frame - from.frame)));
}

std::string pictureOf(const ChannelT& channel, float value) {
    // The fraction is cut off, so 2.7 picks entry 2. A value outside the list gives an empty
    // string.
    return value >= 0 && value < channel.pictures.size() ? channel.pictures[static_cast<size_t>(value)] : "";
}

int toByte(float value) {
    // Capped before rounding, so that `lround` stays in range: 300 gives 255, 127.5 gives 128, and
    // negative values give 0.
    return value > 0 ? std::lround(std::min(value, 255.f)) : 0;
}

}  // namespace engine::formats
