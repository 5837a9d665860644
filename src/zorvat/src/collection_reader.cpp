// Reads a preset collection XML file into a CPresetCollection.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/log.h"
#include "foundation/text_split.h"
#include "preset.h"
#include "preset_collection.h"
#include "tier0/dictionary.h"
#include "zorvat/zorvat.h"

namespace Zorvat {
namespace {

// A collection file is a few kilobytes; anything far larger is not one.
constexpr uintmax_t kMaxCollectionFileBytes = 16u << 20;

// How a parameter's element text becomes a dictionary value: Codec goes through parseCodec, Number
// goes through stoi into an int array of one, NumberList goes through fn_tokenize, Text is stored
// as its raw bytes, and Pair is two ints split at a colon.
enum class EValue { Codec, Number, NumberList, Text, Pair };

struct SParam {
    const char* name; // element name and dictionary key alike
    EValue kind;
};

// Parameters of each stream kind, in the order they are written.
constexpr SParam kAudioParams[] = {
    {"Codec", EValue::Codec},     {"SampleRate", EValue::NumberList},
    {"ChannelLayout", EValue::Number}, {"Bitrate", EValue::Number},
    {"AdditionalCodecParam", EValue::Text}, {"QScale", EValue::Number},
};
// Codec, AdditionalCodecParam, Bitrate and QScale appear in both tables, but they land in
// different dictionaries, so the keys do not clash.
constexpr SParam kVideoParams[] = {
    {"Codec", EValue::Codec},     {"AdditionalCodecParam", EValue::Text},
    {"Width", EValue::NumberList}, {"Height", EValue::NumberList},
    {"Bitrate", EValue::Number},  {"FrameFmt", EValue::NumberList},
    {"FrameRate", EValue::Pair},  {"DAR", EValue::Pair},
    {"QScale", EValue::Number},
};

// A null path is logged as an empty name, so the log line never dereferences it.
void logReadFailure(const char* path, const char* description, ptrdiff_t offset)
{
    SAFFREL_LOG(3, "Zorvat") << "Failed to parse XML [" << (path ? path : "") << "]";
    SAFFREL_LOG(3, "Zorvat") << "Error description: " << description;
    SAFFREL_LOG(3, "Zorvat") << "Error offset: " << offset;
}

// Only elements count as containers and parameters, not processing instructions that
// happen to share their name.
pugi::xml_node firstElement(const pugi::xml_node& parent, const char* name)
{
    // child(name) and next_sibling(name) already match the name; the loop only filters on node
    // type.
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name)) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return {};
}

template <size_t N>
void copyText(char (&field)[N], const char* text)
{
    // The copy relies on the cut being at most N - 1 bytes, so the terminator always fits: for a
    // 1024-byte field that is 1023 bytes. A null value becomes an empty field.
    const std::string cut = truncateUtf8(text ? text : "", N - 1);
    memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

int32_t leadingInt(const char* text)
{
    // Only the leading digits count: "12abc" reads as 12, and "abc" or a missing attribute reads
    // as 0. Where long is wider than int32, values outside its range are clamped rather than
    // wrapped.
    const long value = std::strtol(text ? text : "", nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A single number is an int32 array of one.
void writeInt(Tier0::IDictionary* dict, const char* key, int32_t value)
{
    Tier0::dictSetInts(dict, key, &value, 1);
}

std::pair<int32_t, int32_t> parsePair(const std::string& text)
{
    // Without a colon, one number fills both halves: "25" gives (25, 25), while "16:9" gives (16,
    // 9).
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        const int32_t both = std::stoi(text, nullptr, 10);
        return {both, both};
    }
    return {std::stoi(text.substr(0, colon), nullptr, 10), std::stoi(text.substr(colon + 1), nullptr, 10)};
}

// Writes one parameter. A value that is not a number, or does not fit an int32, is
// skipped with a warning: one bad key must not cost the user the whole collection.
void writeParam(Tier0::IDictionary* dict, const SParam& param, const std::string& text, const char* presetName)
{
    // stoi and fn_tokenize throw std::invalid_argument or std::out_of_range, and both of those
    // derive from the std::logic_error caught below.
    try {
        switch (param.kind) {
        case EValue::Codec:
            writeInt(dict, param.name, parseCodec(text));
            break;
        case EValue::Number:
            // stoi reads the leading number and ignores whatever follows it, so "128k" is stored
            // as 128.
            writeInt(dict, param.name, std::stoi(text, nullptr, 10));
            break;
        case EValue::NumberList: {
            const std::vector<int> numbers = fn_tokenize(text);
            Tier0::dictSetInts(dict, param.name, numbers.data(), numbers.size());
            break;
        }
        case EValue::Text:
            Tier0::dictSetString(dict, param.name, text.data(), text.size());
            break;
        case EValue::Pair: {
            const auto [first, second] = parsePair(text);
            Tier0::dictSetPair(dict, param.name, first, second);
            break;
        }
        }
    } catch (const std::logic_error&) {
        SAFFREL_LOG(4, "Zorvat") << "loadPresetCollection | preset '" << presetName << "': bad number in "
                                 << param.name << " '" << text << "', key skipped";
    }
}

template <size_t N>
void writeStream(Tier0::IDictionary* dict, const pugi::xml_node& stream, const SParam (&params)[N],
                 const char* presetName)
{
    // Only the first element of each name is read. A parameter that is absent or empty leaves no
    // key at all in the dictionary.
    for (const SParam& param : params) {
        const std::string text = firstElement(stream, param.name).text().get();
        if (!text.empty())
            writeParam(dict, param, text, presetName);
    }
}

void readPreset(const pugi::xml_node& node, CPresetCollection& collection)
{
    Tier0::TSmartPtr<CPreset> preset = Tier0::TSmartPtr<CPreset>::share(CPreset::create());

    // Zero-initialising keeps flags at 0 until a stream sets its bit, and leaves every text field
    // terminated.
    TPresetAttr attr{};
    copyText(attr.category, node.attribute("category").value());
    copyText(attr.name, node.attribute("name").value());
    copyText(attr.desc, node.attribute("desc").value());
    copyText(attr.extension, node.attribute("extension").value());
    attr.rank = leadingInt(node.attribute("rank").value());

    Tier0::TSmartPtr<Tier0::IDictionary> contDict;
    preset->getContDict(&contDict);
    // A preset without a Container element, or without a MediaFormat inside it, leaves the
    // container dictionary empty.
    if (const pugi::xml_node container = firstElement(node, "Container")) {
        if (const pugi::xml_node format = firstElement(container, "MediaFormat"))
            writeInt(contDict.get(), "MediaFormat", parseFormat(format.text().get()));
    }

    Tier0::TSmartPtr<Tier0::IDictionary> aDict;
    Tier0::TSmartPtr<Tier0::IDictionary> vDict;
    preset->getADict(&aDict);
    preset->getVDict(&vDict);

    // Every Stream element is read, in order. Its type is matched by substring and audio is tested
    // first, so a type naming both counts as audio only. A type naming neither is ignored, and a
    // second audio stream writes its keys into the same audio dictionary.
    for (pugi::xml_node stream = node.child("Stream"); stream; stream = stream.next_sibling("Stream")) {
        if (stream.type() != pugi::node_element)
            continue;
        const std::string type = stream.attribute("type").value();
        if (type.find("audio") != std::string::npos) {
            attr.flags |= kPresetHasAudio;
            writeStream(aDict.get(), stream, kAudioParams, attr.name);
        } else if (type.find("video") != std::string::npos) {
            attr.flags |= kPresetHasVideo;
            writeStream(vDict.get(), stream, kVideoParams, attr.name);
        }
    }

    // setAttr comes last, because the stream loop above sets the flags bits.
    preset->setAttr(&attr);
    collection.add(preset.get());
}

// Returns false only after logging the reason; readCollection turns that into 1.
bool loadDocument(const char* path, pugi::xml_document& doc)
{
    if (!path) {
        logReadFailure(path, "File was not found", 0);
        return false;
    }
    // A folder or a pipe would be opened and read as if it were a file.
    std::error_code ec;
    // A path that status cannot inspect is not rejected here; load_file reports it below.
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            logReadFailure(path, "Error reading from file/stream", 0);
            return false;
        }
        const uintmax_t size = std::filesystem::file_size(path, ec);
        // A size that cannot be read is let through. The limit of 16 << 20 = 16777216 bytes
        // applies only when the size is known.
        if (!ec && size > kMaxCollectionFileBytes) {
            logReadFailure(path, "File is too large", 0);
            return false;
        }
    }

    // parse_full keeps comments and processing instructions as nodes, which is why firstElement
    // checks each node's type.
    const pugi::xml_parse_result result = doc.load_file(path, pugi::parse_full, pugi::encoding_auto);
    // A document without any element is well-formed: it holds no presets.
    if (result.status == pugi::status_ok || result.status == pugi::status_no_document_element)
        return true;
    logReadFailure(path, result.description(), result.offset);
    return false;
}

int readCollection(const char* path, IPresetCollection** out)
{
    pugi::xml_document doc;
    if (!loadDocument(path, doc))
        return kErrCollectionFile;

    Tier0::TSmartPtr<CPresetCollection> collection =
        Tier0::TSmartPtr<CPresetCollection>::share(CPresetCollection::create());

    // Without a PresetCollection element, root is a null node: its attributes read as empty, attr
    // stays zeroed and no preset is added. The call still succeeds, with an empty collection.
    const pugi::xml_node root = firstElement(doc, "PresetCollection");
    TPresetCollectionAttr attr{};
    copyText(attr.version, root.attribute("version").value());
    copyText(attr.categories, root.attribute("categories").value());
    attr.defaultPreset = leadingInt(root.attribute("defaultPreset").value());
    copyText(attr.defaultCategory, root.attribute("defaultCategory").value());
    collection->setAttr(&attr);

    // Each child that is not a comment is read as a preset, whatever its name.
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_comment)
            readPreset(node, *collection);
    }

    // addRef gives the caller a reference of its own, apart from the one the local smart pointer
    // holds. *out is written only here, after everything else has succeeded.
    if (out) {
        collection->addRef();
        *out = collection.get();
    }
    return kOk;
}

} // namespace
} // namespace Zorvat

// Any exception from the reader is logged and turned into 1. *out is then left untouched, since
// readCollection writes it only at its very end.
extern "C" int loadPresetCollection(const char* path, Zorvat::IPresetCollection** out)
{
    // Nothing may escape a C entry point: it would end the program.
    try {
        return Zorvat::readCollection(path, out);
    } catch (const std::exception& e) {
        Zorvat::logReadFailure(path, e.what(), 0);
        return Zorvat::kErrCollectionFile;
    } catch (...) {
        Zorvat::logReadFailure(path, "Unknown error", 0);
        return Zorvat::kErrCollectionFile;
    }
}
