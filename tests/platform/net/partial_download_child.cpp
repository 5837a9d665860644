// Downloads in a process of their own, for the tests that kill one part-way or run several
// at once. Each starts the partial-file journal of the settings folder as the program does.
//   net_partial_download_child download <settings folder> <link> <path>
//   net_partial_download_child churn <settings folder> <out folder> <count> <keep>
// churn makes and discards count partial files, then makes keep more and ends leaving them,
// as a killed process would.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "file_sink.h"
#include "net/partial_journal.h"
#include "net/transfer.h"

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "download" && argc == 5) {
        net::startPartialJournal(argv[2]);
        net::FileDownloadOptions options;
        options.connections = 1;
        return net::downloadToFile(argv[3], argv[4], options) == 0 ? 0 : 1;
    }
    if (mode == "churn" && argc == 6) {
        net::startPartialJournal(argv[2]);
        const std::string prefix = std::string(argv[3]) + "/" + std::to_string(::getpid()) + "-";
        for (int i = 0; i < std::atoi(argv[4]); ++i) {
            net::detail::CFileSink sink(prefix + "gone" + std::to_string(i));
            if (sink.open(false) != 0)
                return 2;
            sink.discard();
        }
        for (int i = 0; i < std::atoi(argv[5]); ++i) {
            net::detail::CFileSink sink(prefix + "kept" + std::to_string(i));
            if (sink.open(false) != 0)
                return 2;
        }
        return 0;
    }
    return 3;
}
