/*
 * Implements the document interface on pugixml: the load functions copy or read the bytes, refuse
 * empty or oversized input, and hand the bytes to CXMLParser::parse, which parses them in place.
 * Queries run a path as an XPath query once and cache its element matches per path, so a getCount
 * followed by indexed getText or getAttribute calls walks the same list. Failures return null or
 * empty and leave only a log line.
 */
#include "xml/xml_parser.h"

#include <cstdio>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "tier0/logger.h"

namespace {

constexpr const char* kLogTag = "XmlPars";

// A detail for the log: callers report their own failures, this says why the reader failed.
void logDetail(const std::string& text)
{
    Tier0::ILogger* logger = nullptr;
    // Without a logger the detail is dropped; the logger is released after each line.
    if (createLogger(&logger) != 0 || !logger)
        return;
    logger->logA(7, kLogTag, text.c_str(), __FILE__, __LINE__);
    logger->release();
}

// Gathers the character data below an element in document order.
class CTextCollector : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            m_text += node.value();
        // Returning true keeps the walk going through every descendant.
        return true;
    }
    // Moves the text out, so a second call returns empty.
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

class CXMLParser final : public IXMLParser {
public:
    // Parses the bytes in place; they stay owned by the document for its whole life.
    static CXMLParser* parse(std::vector<char> bytes, const std::string& origin)
    {
        // The unique_ptr deletes the document when parsing fails, so ownership passes to the
        // caller only on success.
        std::unique_ptr<CXMLParser> parser(new CXMLParser(std::move(bytes)));
        std::vector<char>& buf = parser->m_bytes;
        const pugi::xml_parse_result result =
            parser->m_doc.load_buffer_inplace(buf.data(), buf.size(), pugi::parse_default, pugi::encoding_auto);
        if (!result) {
            logDetail("loadXML | " + origin + ": " + result.description() + " at offset " +
                      std::to_string(result.offset));
            return nullptr;
        }
        return parser.release();
    }

    std::string getText(std::string path, int index) override
    {
        pugi::xml_node node = match(path, index);
        if (!node)
            return {};
        CTextCollector collector;
        // traverse visits the descendants and not the element itself, so "<a>x<b>y</b></a>" gives
        // "xy".
        node.traverse(collector);
        return collector.take();
    }

    int getCount(std::string path) override { return static_cast<int>(matches(path).size()); }

    const char* getAttribute(std::string path, std::string name, int index) override
    {
        // A missing match is a null node, whose attribute is null too, so both cases give nullptr;
        // a value points into the document's bytes.
        const pugi::xml_attribute attr = match(path, index).attribute(name.c_str());
        return attr ? attr.value() : nullptr;
    }

private:
    explicit CXMLParser(std::vector<char> bytes) : m_bytes(std::move(bytes)) {}

    // The elements a path reaches, found once per path: callers walk them by index.
    const std::vector<pugi::xml_node>& matches(const std::string& path)
    {
        // A path seen before, even one that failed, is answered from the cache.
        auto it = m_matches.find(path);
        if (it != m_matches.end())
            return it->second;
        std::vector<pugi::xml_node> nodes;
        try {
            const pugi::xpath_query query(path.c_str());
            for (const pugi::xpath_node& found : query.evaluate_node_set(m_doc)) {
                // Only element nodes count, so a path that reaches attributes or text gives no
                // matches.
                if (found.node().type() == pugi::node_element)
                    nodes.push_back(found.node());
            }
        } catch (const std::exception& e) {
            logDetail("getCount | path \"" + path + "\": " + e.what());
            // A path that does not compile is stored as an empty list, so it is logged once and
            // then counts 0.
            nodes.clear();
        }
        // References to an unordered_map's values stay valid as it grows, so a caller may keep the
        // returned list while other paths are added.
        return m_matches.emplace(path, std::move(nodes)).first->second;
    }

    pugi::xml_node match(const std::string& path, int index)
    {
        const std::vector<pugi::xml_node>& nodes = matches(path);
        // A negative index, or one at or past the end, gives a null node.
        if (index < 0 || static_cast<size_t>(index) >= nodes.size())
            return {};
        return nodes[static_cast<size_t>(index)];
    }

    std::vector<char> m_bytes;
    pugi::xml_document m_doc;
    std::unordered_map<std::string, std::vector<pugi::xml_node>> m_matches;
};

// Reads a whole file, refusing one larger than the document limit.
bool readFile(const char* path, std::vector<char>& out)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path, "rb"), fclose);
    if (!file)
        return false;
    char chunk[64 * 1024];
    size_t n = 0;
    while ((n = fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // The file is refused as soon as the total would pass the limit, before the chunk is
        // appended.
        if (out.size() + n > kMaxXMLDocumentSize)
            return false;
        out.insert(out.end(), chunk, chunk + n);
    }
    // A zero-byte read ends the loop both at the end of the file and on an error; ferror tells the
    // two apart.
    return !ferror(file.get());
}

} // namespace

IXMLParser* loadXMLFromBuffer(const char* data, unsigned long size)
{
    // Null, empty or over-limit input is refused before any copy is made.
    if (!data || size == 0 || size > kMaxXMLDocumentSize)
        return nullptr;
    try {
        return CXMLParser::parse(std::vector<char>(data, data + size), "buffer");
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

IXMLParser* loadXMLFromFile(const char* path)
{
    if (!path)
        return nullptr;
    try {
        std::vector<char> bytes;
        if (!readFile(path, bytes)) {
            logDetail(std::string("loadXMLFromFile | cannot read ") + path);
            return nullptr;
        }
        return CXMLParser::parse(std::move(bytes), path);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void unLoadXML(IXMLParser* parser)
{
    // Deleting through the interface reaches CXMLParser's destructor because the base destructor
    // is virtual; deleting null does nothing.
    delete parser;
}
