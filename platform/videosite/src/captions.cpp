/*
 * Converts caption documents to timed-text XML and keeps a bounded table of handed-out caption
 * links. WebVTT is tried first. Otherwise the XML is passed through when its root is transcript,
 * or the paragraphs of a tt document become cues. Cues are written as transcript/text elements
 * with start and dur in seconds. registerCaptionLink adds a lang parameter and remembers the site
 * link, so lookupCaptionLink can map it back; a mutex guards the table.
 */
#include "captions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "foundation/text_split.h"
#include "text_util.h"

namespace videosite {

namespace {

// Times are in seconds; the parsers clamp end to no earlier than start.
struct SCue {
    double start = 0;
    double end = 0;
    std::string text;
};

std::string trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return std::string();
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// "hh:mm:ss.ttt", "mm:ss.ttt" (WebVTT); -1 when it is not a time.
double parseClock(const std::string& text)
{
    std::vector<double> parts;
    std::string cur;
    // The appended colon flushes the last field. A comma counts as a decimal point. Examples:
    // "01:02:03.5" gives 3723.5 and "1:30,5" gives 90.5. A bare number, an empty field as in
    // "1::2", or "1.2.3" gives -1.
    for (char c : text + ":") {
        if (c == ':') {
            if (cur.empty())
                return -1;
            char* end = nullptr;
            const double v = std::strtod(cur.c_str(), &end);
            if (*end != '\0')
                return -1;
            parts.push_back(v);
            cur.clear();
        } else if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            cur += c == ',' ? '.' : c;
        } else {
            return -1;
        }
    }
    if (parts.size() == 2)
        return parts[0] * 60 + parts[1];
    if (parts.size() == 3)
        return parts[0] * 3600 + parts[1] * 60 + parts[2];
    return -1;
}

// Cue text: markup tags dropped, the character references WebVTT allows decoded.
std::string plainCueText(const std::string& text)
{
    // Text after an unclosed '<' is dropped.
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += c;
    }
    replaceOccurrences(out, "&lt;", "<");
    replaceOccurrences(out, "&gt;", ">");
    replaceOccurrences(out, "&nbsp;", " ");
    replaceOccurrences(out, "&lrm;", "");
    replaceOccurrences(out, "&rlm;", "");
    // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
    replaceOccurrences(out, "&amp;", "&");
    return out;
}

bool parseWebVtt(const std::string& doc, std::vector<SCue>& cues)
{
    std::istringstream in(doc);
    std::string line;
    // Only a missing WEBVTT first line (after an optional UTF-8 byte order mark) gives false. A
    // header with no cues still gives true and an empty transcript.
    if (!std::getline(in, line))
        return false;
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    if (line.compare(0, 6, "WEBVTT") != 0)
        return false;
    while (std::getline(in, line)) {
        const size_t arrow = line.find("-->");
        if (arrow == std::string::npos)
            continue; // headers, cue ids, NOTE and STYLE blocks
        const double start = parseClock(trim(line.substr(0, arrow)));
        std::string rest = trim(line.substr(arrow + 3));
        // The end time stops at the first space or tab; cue settings after it are ignored.
        const double end = parseClock(rest.substr(0, rest.find_first_of(" \t")));
        std::string text;
        // Cue text lines are joined with newlines up to the first blank line. This happens before
        // the time check, so a cue with a bad time still has its text consumed.
        while (std::getline(in, line) && !trim(line).empty())
            text += (text.empty() ? "" : "\n") + trim(line);
        if (start < 0 || end < 0)
            continue;
        cues.push_back({start, std::max(end, start), plainCueText(text)});
    }
    return true;
}

// TTML times: "hh:mm:ss.fff", "hh:mm:ss:ff" (frames), or an offset "12.5s", "300ms",
// "2m", "1h", "250t" (ticks).
double parseTtmlTime(const std::string& raw, double frameRate, double tickRate)
{
    const std::string t = trim(raw);
    if (t.empty())
        return -1;
    const size_t colons = static_cast<size_t>(std::count(t.begin(), t.end(), ':'));
    // Three colons mean a frame count: "00:00:01:15" at 30 fps gives 1 + 15/30 = 1.5.
    if (colons == 3) {
        const size_t last = t.rfind(':');
        const double clock = parseClock(t.substr(0, last));
        const double frames = std::atof(t.c_str() + last + 1);
        return clock < 0 ? -1 : clock + frames / frameRate;
    }
    if (colons > 0)
        return parseClock(t);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    const std::string unit = end;
    if (end == t.c_str())
        return -1;
    // Examples: "12.5s" gives 12.5, "300ms" gives 0.3, "2m" gives 120 and "250t" gives
    // 250/tickRate. A bare number means seconds; an unknown unit gives -1.
    if (unit == "h")
        return v * 3600;
    if (unit == "m")
        return v * 60;
    if (unit == "s" || unit.empty())
        return v;
    if (unit == "ms")
        return v / 1000;
    if (unit == "f")
        return v / frameRate;
    if (unit == "t")
        return v / tickRate;
    return -1;
}

const char* localName(const char* name)
{
    // Strips a namespace prefix, so "tt:p" gives "p".
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_attribute attr(const pugi::xml_node& node, const char* local)
{
    // Matching on the local name finds "ttp:frameRate" as "frameRate". A missing attribute gives
    // an empty one, whose value is "" and so parses to -1.
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(localName(a.name()), local) == 0)
            return a;
    return pugi::xml_attribute();
}

// The next node of a document-order walk below top; descend says whether to enter node's
// children. Walking by links instead of recursion keeps a deeply nested document from
// exhausting the stack.
pugi::xml_node nextNode(const pugi::xml_node& top, pugi::xml_node node, bool descend)
{
    if (descend && node.first_child())
        return node.first_child();
    // Climbs toward top until an ancestor has a next sibling. Reaching top ends the walk.
    while (node != top && !node.next_sibling())
        node = node.parent();
    return node == top ? pugi::xml_node() : node.next_sibling();
}

void ttmlText(const pugi::xml_node& top, std::string& out)
{
    for (pugi::xml_node node = top.first_child(); node;) {
        bool descend = false;
        // Text and CDATA are copied and br becomes a newline. Other elements, such as span, are
        // entered so their text is collected too.
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            out += node.value();
        else if (node.type() == pugi::node_element && std::strcmp(localName(node.name()), "br") == 0)
            out += "\n";
        else if (node.type() == pugi::node_element)
            descend = true;
        node = nextNode(top, node, descend);
    }
}

void collectTtml(const pugi::xml_node& top, double frameRate, double tickRate, std::vector<SCue>& cues)
{
    for (pugi::xml_node node = top.first_child(); node;) {
        const bool element = node.type() == pugi::node_element;
        const bool paragraph = element && std::strcmp(localName(node.name()), "p") == 0;
        if (paragraph) {
            const double begin = parseTtmlTime(attr(node, "begin").value(), frameRate, tickRate);
            double end = parseTtmlTime(attr(node, "end").value(), frameRate, tickRate);
            const double dur = parseTtmlTime(attr(node, "dur").value(), frameRate, tickRate);
            // A paragraph without a usable begin is skipped. A missing end becomes begin + dur, or
            // begin itself when dur is missing too.
            if (begin >= 0) {
                if (end < 0)
                    end = dur >= 0 ? begin + dur : begin;
                std::string text;
                ttmlText(node, text);
                cues.push_back({begin, std::max(end, begin), trim(text)});
            }
        }
        // Containers such as body and div are descended into. A p is not, since ttmlText has
        // already read its text.
        node = nextNode(top, node, element && !paragraph);
    }
}

std::string seconds(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // Trailing zeros and a bare point are trimmed: 1.500 gives "1.5", 2.000 gives "2" and 0.000
    // gives "0".
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string toTimedText(const std::vector<SCue>& cues)
{
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("transcript");
    for (const SCue& cue : cues) {
        pugi::xml_node text = root.append_child("text");
        text.append_attribute("start") = seconds(cue.start).c_str();
        text.append_attribute("dur") = seconds(cue.end - cue.start).c_str();
        text.append_child(pugi::node_pcdata).set_value(cue.text.c_str());
    }
    std::ostringstream s;
    // Raw format writes no indentation, so only the cue text carries whitespace.
    out.save(s, "", pugi::format_raw, pugi::encoding_utf8);
    return s.str();
}

// Handed-out caption links, oldest first; bounded so a long session does not grow it.
std::mutex g_linkMutex;
// Maps each handed-out link to the site link it was made from; g_linkOrder keeps the keys in
// insertion order.
std::map<std::string, std::string> g_links;
std::deque<std::string> g_linkOrder;
// Adding a 4097th new link evicts the oldest one.
constexpr size_t kMaxLinks = 4096;

} // namespace

bool convertCaptionsToTimedText(const std::string& document, std::string& timedText)
{
    std::vector<SCue> cues;
    if (parseWebVtt(document, cues)) {
        timedText = toTimedText(cues);
        return true;
    }
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps text that is only whitespace when it is an element's sole
    // child, so a span holding a space is not lost.
    if (!doc.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return false;
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "transcript") == 0) {
        // A document that is already a transcript is returned unchanged.
        timedText = document;
        return true;
    }
    if (std::strcmp(localName(root.name()), "tt") != 0)
        return false;
    // The frame rate defaults to 30 when missing or not positive. The tick rate falls back to the
    // frame rate.
    double frameRate = attr(root, "frameRate").as_double(30);
    double tickRate = attr(root, "tickRate").as_double(0);
    if (frameRate <= 0)
        frameRate = 30;
    if (tickRate <= 0)
        tickRate = frameRate; // the TTML default when only a frame rate is given
    collectTtml(root, frameRate, tickRate, cues);
    timedText = toTimedText(cues);
    return true;
}

std::string registerCaptionLink(const std::string& siteUrl, const std::string& lang)
{
    std::string link = siteUrl;
    const size_t q = link.find('?');
    const bool hasLang = q != std::string::npos
        && (link.find("?lang=") != std::string::npos || link.find("&lang=") != std::string::npos);
    if (!hasLang)
        link += (q == std::string::npos ? "?" : "&") + std::string("lang=") + percentEncode(lang);
    std::lock_guard<std::mutex> lock(g_linkMutex);
    // A link that is already known keeps its first site link and its place in the eviction order.
    if (g_links.emplace(link, siteUrl).second) {
        g_linkOrder.push_back(link);
        if (g_linkOrder.size() > kMaxLinks) {
            g_links.erase(g_linkOrder.front());
            g_linkOrder.pop_front();
        }
    }
    return link;
}

bool lookupCaptionLink(const std::string& handedOut, std::string& siteUrl)
{
    std::lock_guard<std::mutex> lock(g_linkMutex);
    auto it = g_links.find(handedOut);
    // False for a link that was never registered or has since been evicted.
    if (it == g_links.end())
        return false;
    siteUrl = it->second;
    return true;
}

} // namespace videosite
