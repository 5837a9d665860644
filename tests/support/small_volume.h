// A small file system of a test's own (tmpfs), so that a full disk is a real one. Mounting
// needs the super-user; where it is not allowed, mounted() is false and the test skips.
// The volume is unmounted when the object goes, whatever the test did.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace testfiles {

class CSmallVolume {
public:
    // Mounts a tmpfs of size bytes (rounded up to pages) on folder, made when missing.
    CSmallVolume(const std::string& folder, long size) : m_path(folder)
    {
        ::mkdir(folder.c_str(), 0755);
        const std::string options = "size=" + std::to_string(size) + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            m_mounted = true;
        else
            m_error = std::strerror(errno);
    }
    ~CSmallVolume()
    {
        // A file still open keeps a plain unmount from working; detached, it goes once closed.
        if (m_mounted && ::umount(m_path.c_str()) != 0)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    CSmallVolume(const CSmallVolume&) = delete;
    CSmallVolume& operator=(const CSmallVolume&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& path() const { return m_path; }
    // Why the mount failed.
    const std::string& error() const { return m_error; }

    // Takes every byte left with one file of that name; true once the disk is full.
    bool fill(const std::string& name) const
    {
        std::ofstream out(m_path + "/" + name, std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 1 << 20 && out; ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
        return !out;
    }

private:
    std::string m_path;
    std::string m_error;
    bool m_mounted = false;
};

} // namespace testfiles
