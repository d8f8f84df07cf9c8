/*
 * Checks that opening a directory in one call gives the same listing, and the same error codes, as
 * resolving its path and then reading the names. SetUp builds a small tree on drive C and a CD-ROM
 * drive D that is not ready. Each path in the tables is tried for subdirectories and for files.
 */
#include "common/MachineFileAccess.h"

#include "platform/Error.h"
#include "platform/Machine.h"
#include "support/MachineBuilder.h"
#include "support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Entries = toolkit::FileAccess::Entries;
using Listing = toolkit::FileAccess::Listing;

class MachineFileAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        builder.file("C:\\Vornal\\KVX.EXE", "exe")
            .file("C:\\Vornal\\readme.txt", "text")
            .directory("C:\\Vornal\\Bank")
            .directory("C:\\Vornal\\apps")
            .cdrom('D', false);
        // The builder has to be filled before the machine opens, and the access object needs the
        // open machine.
        machine_ = builder.open(scheduler_);
        access_ = std::make_unique<common::MachineFileAccess>(*machine_);
    }

    // The listing as a list box read it before: the path resolved, then the names read by that path.
    Listing in_two_steps(const std::string& path, Entries entries)
    {
        Listing listing{access_->resolve_directory(path), {}};
        listing.names = entries == Entries::Subdirectories ? access_->subdirectories(listing.directory)
                                                           : access_->files(listing.directory);
        return listing;
    }

    support::MachineBuilder builder;
    support::ManualScheduler scheduler_;
    std::unique_ptr<platform::Machine> machine_;
    std::unique_ptr<common::MachineFileAccess> access_;
};

// Gives 0 when the call throws nothing. Exceptions other than platform::Error pass through and
// fail the test.
int error_of(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& e) {
        return e.code();
    }
    return 0;
}

TEST_F(MachineFileAccessTest, OpeningADirectoryGivesWhatResolvingAndReadingGive)
{
    struct Case {
        const char* path;
        const char* directory;
        std::vector<std::string> subdirectories;
        std::vector<std::string> files;
    };
    // The directory comes back in its stored spelling, with ".." worked out and the trailing
    // backslash dropped, except for the root, which keeps its own. Names are ordered without
    // regard to letter case: "apps" stands before "Bank", though a plain byte comparison would put
    // the capital first. An empty directory gives empty lists and no error. WINDOWS in the root
    // comes with the built machine; SetUp does not add it.
    const Case cases[] = {
        {"c:\\vornal", "C:\\Vornal", {"apps", "Bank"}, {"KVX.EXE", "readme.txt"}},
        {"C:\\VORNAL\\", "C:\\Vornal", {"apps", "Bank"}, {"KVX.EXE", "readme.txt"}},
        {"C:\\Vornal\\Bank\\..", "C:\\Vornal", {"apps", "Bank"}, {"KVX.EXE", "readme.txt"}},
        {"C:\\Vornal\\bank", "C:\\Vornal\\Bank", {}, {}},
        {"C:\\", "C:\\", {"Vornal", "WINDOWS"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (Entries entries : {Entries::Subdirectories, Entries::Files}) {
            Listing listing = access_->open_directory(c.path, entries);
            EXPECT_EQ(listing.directory, c.directory);
            EXPECT_EQ(listing.names, entries == Entries::Subdirectories ? c.subdirectories : c.files);
            Listing before = in_two_steps(c.path, entries);
            EXPECT_EQ(listing.directory, before.directory);
            EXPECT_EQ(listing.names, before.names);
        }
    }
}

TEST_F(MachineFileAccessTest, OpeningFailsAsResolvingFails)
{
    struct Case {
        const char* path;
        int error;
    };
    // A path that leads to no directory gives 76 whatever the cause, while drive trouble has codes
    // of its own and a forbidden character gives 52.
    const Case cases[] = {
        {"C:\\NOWHERE", 76},
        {"C:\\Vornal\\KVX.EXE", 76},  // a file, not a directory
        {"C:\\..\\..", 76},           // above the drive
        {"D:\\", 71},                 // not ready
        {"Q:\\", 68},                 // absent
        {"C:\\a|b", 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (Entries entries : {Entries::Subdirectories, Entries::Files})
            EXPECT_EQ(error_of([&] { access_->open_directory(c.path, entries); }), c.error);
        // Resolving alone already fails with this code, so the kind of entries asked for makes no
        // difference.
        EXPECT_EQ(error_of([&] { access_->resolve_directory(c.path); }), c.error);
    }
}

} // namespace
