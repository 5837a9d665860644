// The order of the layers, read from the sources: base/tier0, then base/foundation (the
// bottom layer), then the seams of platform/, then src/ (the preset library, the engine,
// the online services and the windows). A file may include a header, and a library may
// link a library, only of its own layer or one below. The main window, besides, uses no
// seam but platform/net.
//
// A header is placed by where it lives, not by its prefix: foundation publishes
// tier0/object.h, so that header counts as foundation's.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = SAFFREL_SOURCE_DIR;

// A folder's component: "base/tier0", "platform/net", "src/engine", ...
std::string componentOf(const std::string& rel)
{
    const size_t first = rel.find('/');
    if (first == std::string::npos)
        return rel;
    const size_t second = rel.find('/', first + 1);
    return rel.substr(0, second);
}

// Lower is further down; a component may use its own rank and those below.
int rankOf(const std::string& component)
{
    if (component == "base/tier0")
        return 0;
    if (component.rfind("base/", 0) == 0)
        return 1;
    if (component.rfind("platform/", 0) == 0)
        return 2;
    return 3;
}

std::string sourcePath(const fs::path& p)
{
    return fs::relative(p, kRoot).generic_string();
}

std::vector<fs::path> filesUnder(const std::vector<std::string>& tops, const std::set<std::string>& extensions,
                                 const std::string& fileName = {})
{
    std::vector<fs::path> files;
    for (const std::string& top : tops) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            if (!entry.is_regular_file())
                continue;
            const fs::path& p = entry.path();
            if (fileName.empty() ? extensions.count(p.extension().string()) > 0 : p.filename() == fileName)
                files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

const std::vector<std::string> kLayers = {"base", "platform", "src"};

// Every public header ("tier0/object.h") and the component whose include/ folder holds it.
std::map<std::string, std::string> publicHeaders()
{
    std::map<std::string, std::string> owners;
    for (const fs::path& file : filesUnder(kLayers, {".h", ".hpp"})) {
        const std::string rel = sourcePath(file);
        const size_t at = rel.find("/include/");
        if (at != std::string::npos)
            owners[rel.substr(at + 9)] = componentOf(rel);
    }
    return owners;
}

struct SInclude {
    std::string file;
    int line;
    std::string header;
    std::string owner;
};

// Every include of a public header in the layers' sources.
std::vector<SInclude> projectIncludes()
{
    const std::map<std::string, std::string> owners = publicHeaders();
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<SInclude> found;
    for (const fs::path& file : filesUnder(kLayers, {".h", ".hpp", ".cpp", ".cc"})) {
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (text.find("include") == std::string::npos || !std::regex_search(text, m, include))
                continue;
            const auto owner = owners.find(m[1].str());
            if (owner != owners.end())
                found.push_back({sourcePath(file), line, m[1].str(), owner->second});
        }
    }
    return found;
}

std::string where(const SInclude& inc)
{
    return inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.header + "\" of " + inc.owner;
}

TEST(Layering, IncludesGoDownOnly)
{
    const std::vector<SInclude> includes = projectIncludes();
    std::set<std::string> layersSeen;
    for (const SInclude& inc : includes) {
        const std::string from = componentOf(inc.file);
        layersSeen.insert(from.substr(0, from.find('/')));
        EXPECT_LE(rankOf(inc.owner), rankOf(from)) << where(inc) << ", a layer above it";
    }
    // A scan that finds nothing proves nothing.
    EXPECT_EQ(layersSeen, (std::set<std::string>{"base", "platform", "src"}));
}

TEST(Layering, MainWindowUsesNoSeamButNet)
{
    int seen = 0;
    for (const SInclude& inc : projectIncludes()) {
        if (componentOf(inc.file) != "src/mainwindow")
            continue;
        ++seen;
        if (rankOf(inc.owner) == 2) {
            EXPECT_EQ(inc.owner, "platform/net") << where(inc) << ": the window asks the engine instead";
        }
    }
    EXPECT_GT(seen, 0);
}

// The libraries each component defines, and the links its CMakeLists.txt files ask for.
TEST(Layering, LinksGoDownOnly)
{
    const std::regex addLibrary(R"(add_library\(\s*([A-Za-z0-9_]+))");
    const std::regex linkCall(R"(target_link_libraries\s*\()");
    const std::regex word(R"([A-Za-z0-9_]+)");
    const std::vector<fs::path> lists = filesUnder(kLayers, {}, "CMakeLists.txt");

    std::map<std::string, std::string> owners;
    for (const fs::path& file : lists) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), addLibrary), end; it != end; ++it)
            owners[(*it)[1].str()] = componentOf(sourcePath(file));
    }
    ASSERT_TRUE(owners.count("saffrel_tier0") && owners.count("saffrel_foundation") && owners.count("zorvat"));

    for (const fs::path& file : lists) {
        const std::string from = componentOf(sourcePath(file));
        std::ifstream in(file);
        std::string text;
        bool inCall = false;
        for (int line = 1; std::getline(in, text); ++line) {
            text = text.substr(0, text.find('#'));
            std::string rest = text;
            std::smatch m;
            if (std::regex_search(text, m, linkCall)) {
                inCall = true;
                rest = m.suffix().str();
            }
            if (!inCall)
                continue;
            const size_t close = rest.find(')');
            // "$<TARGET_NAME_IF_EXISTS:x>" names x as well.
            std::string names = rest.substr(0, close);
            std::replace(names.begin(), names.end(), ':', ' ');
            std::replace(names.begin(), names.end(), '>', ' ');
            for (std::sregex_iterator it(names.begin(), names.end(), word), end; it != end; ++it) {
                const auto owner = owners.find(it->str());
                if (owner != owners.end()) {
                    EXPECT_LE(rankOf(owner->second), rankOf(from))
                        << sourcePath(file) << ":" << line << " links " << it->str() << " of " << owner->second
                        << ", a layer above it";
                }
            }
            if (close != std::string::npos)
                inCall = false;
        }
    }
}

} // namespace
