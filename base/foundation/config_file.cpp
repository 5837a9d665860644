/*
 * Keeps a settings map in memory, guarded by a recursive mutex, and moves it to and from a text
 * file of key=value lines. Typed getters and setters all pass through getString and setString, so
 * every value is stored as text. A missing key is inserted with the caller's default on its first
 * read. load reads the file outside the lock, then locks once to store the raw text and parse it
 * into the map. save writes serialise's output through replaceFile, which swaps the file in
 * atomically and also backs writeStringToFile.
 */
#include "foundation/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/file_names.h"
#include "foundation/log.h"
#include "foundation/write_all.h"

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// The file is text: a NUL byte would end the value for every C reader of it.
std::string withoutNul(const std::string& text)
{
    if (text.find('\0') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\0')
            out += c;
    return out;
}

} // namespace

// Only the source is locked: the object under construction can't yet be reached by another thread.
ConfigFile::ConfigFile(const ConfigFile& other)
{
    Guard guard(other.m_lock);
    m_values = other.m_values;
    m_path = other.m_path;
    m_text = other.m_text;
}

ConfigFile& ConfigFile::operator=(const ConfigFile& other)
{
    if (this == &other)
        return *this;
    // scoped_lock takes both mutexes with deadlock avoidance, so two threads assigning a to b and
    // b to a at once can't block each other.
    std::scoped_lock both(m_lock, other.m_lock);
    m_values = other.m_values;
    m_path = other.m_path;
    m_text = other.m_text;
    return *this;
}

std::string ConfigFile::getString(const std::string& key, const std::string& def)
{
    Guard guard(m_lock);
    // try_emplace inserts def only when the key is absent and otherwise returns the stored value
    // untouched, so the first read of a new key puts the default into the map.
    return m_values.try_emplace(key, def).first->second;
}

void ConfigFile::setString(const std::string& key, const std::string& value)
{
    Guard guard(m_lock);
    m_values[withoutNul(key)] = withoutNul(value);
}

bool ConfigFile::getBool(const std::string& key, bool def)
{
    // Only the exact text "1" reads true; "true", "yes" or " 1" read false.
    return getString(key, def ? "1" : "0") == "1";
}

void ConfigFile::setBool(const std::string& key, bool value)
{
    setString(key, value ? "1" : "0");
}

int ConfigFile::getInt(const std::string& key, int def)
{
    // Stored text that doesn't start with a number reads as 0, not as def.
    return atoi(getString(key, std::to_string(def)).c_str());
}

void ConfigFile::setInt(const std::string& key, int value)
{
    // Sixteen bytes hold the longest int text, "-2147483648", plus its NUL.
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    setString(key, text);
}

int64_t ConfigFile::getInt64(const std::string& key, int64_t def)
{
    return strtoll(getString(key, std::to_string(def)).c_str(), nullptr, 10);
}

void ConfigFile::setInt64(const std::string& key, int64_t value)
{
    char text[32];
    snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    setString(key, text);
}

double ConfigFile::getDouble(const std::string& key, double def)
{
    // A missing key is stored as std::to_string text with six decimals, e.g. 0.25 becomes
    // "0.250000", while setDouble writes the shorter %g form.
    return atof(getString(key, std::to_string(def)).c_str());
}

void ConfigFile::setDouble(const std::string& key, double value)
{
    char text[64];
    // %g keeps six significant digits: 3.14159265 is stored as "3.14159".
    snprintf(text, sizeof text, "%g", value);
    setString(key, text);
}

bool ConfigFile::contains(const std::string& key) const
{
    Guard guard(m_lock);
    return m_values.count(key) != 0;
}

ConfigFile::Map ConfigFile::snapshot() const
{
    Guard guard(m_lock);
    return m_values;
}

void ConfigFile::setPath(const std::string& path)
{
    Guard guard(m_lock);
    m_path = path;
}

std::string ConfigFile::path() const
{
    Guard guard(m_lock);
    return m_path;
}

std::string ConfigFile::text() const
{
    Guard guard(m_lock);
    return m_text;
}

// The file is read without holding the lock; path() takes it only briefly, so a concurrent setPath
// affects only later loads.
int ConfigFile::load()
{
    const std::string file = path();
    // A file that isn't there gives kCfgFileMissing, while one that exists but can't be opened or
    // read gives kCfgCannotOpen.
    if (access(file.c_str(), F_OK) != 0)
        return kCfgFileMissing;
    FILE* in = fopen(file.c_str(), "rbe");
    if (!in)
        return kCfgCannotOpen;
    std::string content;
    char chunk[64 * 1024];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, in)) > 0)
        content.append(chunk, n);
    const bool failed = ferror(in) != 0;
    fclose(in);
    if (failed)
        return kCfgCannotOpen;
    content = withoutNul(content);

    Guard guard(m_lock);
    m_text = content;
    // parse adds to the map without clearing it, so keys set before load that the file lacks keep
    // their values, and the file's values override the rest.
    parse(content, *this);
    return kCfgOk;
}

int ConfigFile::parse(const std::string& text, ConfigFile& cfg)
{
    std::vector<std::string> lines;
    splitString(text, "\n", lines);
    // load already holds this lock when it calls parse on itself; the mutex being recursive lets
    // parse take it again.
    Guard guard(cfg.m_lock);
    for (std::string& line : lines) {
        // A file saved with Windows line ends: "1\r" would read as false.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only the first "=" separates: values may hold "=" themselves (links, passwords).
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // A line without "=" was skipped above; "a=b=c" stores key "a" with value "b=c", and a
        // line "=x" stores the empty key.
        cfg.m_values[withoutNul(line.substr(0, eq))] = withoutNul(line.substr(eq + 1));
    }
    return 0;
}

std::string ConfigFile::serialise() const
{
    Guard guard(m_lock);
    std::string out;
    for (const auto& [key, value] : m_values) {
        // Keys with empty values are left out, so after a reload such a key is absent and its next
        // read re-creates it with the default.
        if (value.empty())
            continue;
        out += key;
        out += '=';
        out += value;
        out += '\n';
    }
    return out;
}

namespace {
int replaceFile(const std::string& linkOrPath, const std::string& text, bool keepPrivate);
}

int ConfigFile::save() const
{
    // A stored proxy password leaves the file readable by its owner alone.
    bool holdsPassword = false;
    {
        Guard guard(m_lock);
        const auto pw = m_values.find("ProxyPw");
        // Only a non-empty "ProxyPw" value makes the new file private.
        holdsPassword = pw != m_values.end() && !pw->second.empty();
    }
    // path() and serialise() each lock on their own, so a key written between the password check
    // and serialisation can still reach the file.
    const int rc = replaceFile(path(), serialise(), holdsPassword);
    if (rc != kCfgOk)
        SAFFREL_LOG(3, "Cfg") << "save | writeStringToFile failed, path=" << path();
    return rc;
}

bool isCfgTextChanged(const ConfigFile& cfg)
{
    // True when the map's file form differs from the text last loaded, e.g. after getString added
    // a default; CRLF line ends or lines without "=" in the file also count as a difference.
    return cfg.serialise() != cfg.text();
}

int writeStringToFile(const std::string& path, const char* text)
{
    // A null text fails with kCfgWriteFailed and leaves the file untouched.
    if (!text)
        return kCfgWriteFailed;
    return writeStringToFile(path, std::string(text));
}

int writeStringToFile(const std::string& linkOrPath, const std::string& text)
{
    return replaceFile(linkOrPath, text, false);
}

namespace {

int replaceFile(const std::string& linkOrPath, const std::string& text, bool keepPrivate)
{
    if (linkOrPath.empty())
        return kCfgWriteFailed;
    // A settings file kept elsewhere behind a symbolic link is replaced where it lies;
    // the link stays a link.
    std::string path = linkOrPath;
    struct stat linkStat {};
    // lstat reveals the link itself; realpath follows the whole chain. If realpath fails, path
    // stays the link name and the rename below replaces the link.
    if (lstat(linkOrPath.c_str(), &linkStat) == 0 && S_ISLNK(linkStat.st_mode)) {
        if (char* target = realpath(linkOrPath.c_str(), nullptr)) {
            path = target;
            free(target);
        }
    }
    const size_t slash = path.rfind('/');
    // The temporary file goes in the target's folder so the final rename stays on one filesystem:
    // "a.txt" gives ".", "/a.txt" gives "" and so the template "/.saffrel-XXXXXX", and "/x/a"
    // gives "/x".
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "" : path.substr(0, slash));
    std::string tmpl = folder + "/.saffrel-XXXXXX";
    std::vector<char> tmpPath(tmpl.begin(), tmpl.end());
    tmpPath.push_back('\0');
    // mkostemp replaces the six X's and creates the file exclusively, so an existing name is never
    // reused.
    const int fd = mkostemp(tmpPath.data(), O_CLOEXEC);
    if (fd < 0)
        return kCfgWriteFailed;

    // Keep the permissions of the file we replace; new files and private ones are 0600.
    struct stat st {};
    // The 07777 mask keeps the setuid, setgid and sticky bits along with the permission bits; an
    // fchmod failure is ignored.
    fchmod(fd, !keepPrivate && stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600);

    bool ok = sys::writeAll(fd, text.data(), text.size());
    // fsync before the rename, so after a crash the name never points at data that hasn't reached
    // the disk.
    ok = ok && fsync(fd) == 0;
    // close runs even after a failed write so the descriptor isn't leaked, and its own failure
    // also fails the save.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tmpPath.data(), path.c_str()) == 0;
    if (!ok) {
        // On any failure the temporary file is removed and the original file stays as it was.
        unlink(tmpPath.data());
        return kCfgWriteFailed;
    }
    return kCfgOk;
}

} // namespace
