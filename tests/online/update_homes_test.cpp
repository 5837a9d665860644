// One installation used from two settings folders (one user, two HOMEs), each with a kept
// archive of its own: each start's probe stages its archive beside the one installation,
// and each close installs. Two processes driven step by step reach every order without
// timing luck.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/config_file.h"
#include "foundation/product.h"
#include "online/update_controller.h"
#include "online/update_install.h"
#include "temp_dir.h"
#include "update_fixture.h"

namespace fs = std::filesystem;
using namespace updtest;

namespace {

// The private archive path of the settings folder under home.
std::string archiveOf(const std::string& home)
{
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", home.c_str(), 1);
    const std::string path = update::privateArchivePath(kThisProductId);
    setenv("HOME", oldHome.c_str(), 1);
    return path;
}

// A running program with its own HOME, in a process of its own: 'p' runs the start's
// probe of the kept archive, 'c' the installation its close makes; each answers one line.
class CStart {
public:
    CStart(const std::string& home, const std::string& root)
    {
        int command[2], report[2];
        if (pipe(command) != 0 || pipe(report) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(command[1]);
            close(report[0]);
            setenv("HOME", home.c_str(), 1);
            serve(command[0], report[1], root);
        }
        close(command[0]);
        close(report[1]);
        m_command = command[1];
        m_report = report[0];
    }
    ~CStart()
    {
        const char end = 'q';
        if (m_pid > 0 && write(m_command, &end, 1) != 1)
            kill(m_pid, SIGKILL);
        close(m_command);
        close(m_report);
        int status = 0;
        if (m_pid > 0)
            waitpid(m_pid, &status, 0);
    }
    CStart(const CStart&) = delete;
    CStart& operator=(const CStart&) = delete;

    std::string ask(char what)
    {
        if (m_pid <= 0 || write(m_command, &what, 1) != 1)
            return "no process";
        std::string line;
        char c = 0;
        while (read(m_report, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

private:
    [[noreturn]] static void serve(int command, int report, const std::string& root)
    {
        for (char what = 0; read(command, &what, 1) == 1 && what != 'q';) {
            std::string answer;
            if (what == 'p') {
                std::string version;
                const std::string archive = update::privateArchivePath(kThisProductId);
                answer = VersionUtil::getUpdateFileVersion(archive, version, root) == 0 ? version : "refused";
            } else {
                ConfigFile settings;
                CUpdateController controller(kThisProductId, settings);
                controller.setRoot(root);
                answer = controller.install(false) ? "installed" : "failed";
            }
            answer += '\n';
            if (write(report, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size()))
                _exit(2);
        }
        _exit(0);
    }

    pid_t m_pid = -1;
    int m_command = -1;
    int m_report = -1;
};

// Each close installs its own archive's tree or, when a version as new is in place, none;
// an archive goes only with its own close, and no close leaves a note of a failure.
TEST(TwoSettingsFolders, EachCloseInstallsOnlyItsOwnArchive)
{
    struct Step {
        int home;          // 0: the older archive's, 1: the newer's
        char what;         // 'p' start, 'c' close
        const char* root;  // the version in place afterwards
    };
    const char* const versions[] = {"4.1.51.0", "4.1.52.0"};
    const char* const first = "4.1.50.628";
    const struct {
        const char* name;
        std::vector<Step> steps;
    } rows[] = {
        {"the newer staged last, the older closed first",
         {{0, 'p', first}, {1, 'p', first}, {0, 'c', versions[0]}, {1, 'c', versions[1]}}},
        {"the older staged last, the newer closed first",
         {{1, 'p', first}, {0, 'p', first}, {1, 'c', versions[1]}, {0, 'c', versions[1]}}},
        {"the newer staged and closed first",
         {{0, 'p', first}, {1, 'p', first}, {1, 'c', versions[1]}, {0, 'c', versions[1]}}},
        {"the older staged and closed first",
         {{1, 'p', first}, {0, 'p', first}, {0, 'c', versions[0]}, {1, 'c', versions[1]}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testfiles::TempDir dir;
        const std::string root = dir.path() + "/apps/Saffrel";
        writeOwnInstallation(root);
        std::string archives[2];
        for (int home = 0; home < 2; ++home) {
            const std::string folder = dir.path() + "/home" + std::to_string(home);
            fs::create_directories(folder);
            archives[home] = archiveOf(folder);
            keepVerifiedArchive(archives[home], root, goodTree(versions[home]));
        }
        CStart starts[2] = {{dir.path() + "/home0", root}, {dir.path() + "/home1", root}};
        bool closed[2] = {false, false};
        for (const Step& step : row.steps) {
            SCOPED_TRACE(std::string(1, step.what) + std::to_string(step.home));
            const std::string answer = starts[step.home].ask(step.what);
            EXPECT_EQ(answer, step.what == 'p' ? versions[step.home] : "installed");
            closed[step.home] = closed[step.home] || step.what == 'c';
            EXPECT_EQ(update::readTreeVersion(root), step.root);
            for (int home = 0; home < 2; ++home)
                EXPECT_EQ(fs::exists(archives[home]), !closed[home]) << archives[home];
        }
        for (const std::string& archive : archives)
            EXPECT_FALSE(fs::exists(archive + ".install-error")) << update::readTreeVersion(root);
        EXPECT_TRUE(update::holdsOnlyListedEntries(root));
        EXPECT_EQ(readFile(root + "/bin/saffrel"), kNewProgram);
        EXPECT_FALSE(fs::exists(update::stagingFolderFor(root)));
    }
}

} // namespace
