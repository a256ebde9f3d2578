/*
 * Checks how the per-user data folder is chosen from XDG_DATA_HOME and HOME. Each table row puts
 * its two values into the process environment, asks for the folder and compares it, before the
 * next row sets its own. The environment is shared by the whole process, so these cases must not
 * run beside other threads that read it.
 */
#include "AppDataDir.h"

#include <gtest/gtest.h>

namespace {

// Sets or clears two environment variables for one case, then restores them.
class ScopedEnvironment {
public:
    // The old values are captured in the initialiser list, before set() overwrites them.
    ScopedEnvironment(const char* xdg, const char* home)
        : oldXdg_(qgetenv("XDG_DATA_HOME")), oldHome_(qgetenv("HOME")) {
        set("XDG_DATA_HOME", xdg);
        set("HOME", home);
    }
    ~ScopedEnvironment() {
        qputenv("XDG_DATA_HOME", oldXdg_);
        qputenv("HOME", oldHome_);
    }

private:
    // A null value removes the variable while "" leaves it present but empty; the table uses both.
    static void set(const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    QByteArray oldXdg_, oldHome_;
};

TEST(AppDataDirTest, XdgFolderOrHomeButNeverTheRoot) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected; // nullptr: any absolute folder other than "/"
    } const cases[] = {
        {"/data/xdg/", "/home/u", "/data/xdg"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"relative/path", "/home/u", "/home/u/.local/share"},
        {"/", "/home/u", "/home/u/.local/share"},
        {"", "/", nullptr}, // falls back to the account's home folder
        {nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "<unset>") + " | " + (c.home ? c.home : "<unset>"));
        ScopedEnvironment environment(c.xdg, c.home);
        const QString folder = platform::LocalAppDataDir();
        if (c.expected) {
            EXPECT_EQ(folder, c.expected);
        } else {
            // With HOME set to "/", simply appending the usual subfolder would give
            // "/.local/share", which the second check rules out.
            EXPECT_NE(folder, "/");
            EXPECT_FALSE(folder.startsWith("/.local"));
        }
    }
}

} // namespace
