// The interface culture kept in the shared and the program's own per-user settings store.
#include "language/lang_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "language_test_env.h"
#include "native_store.h"

namespace {

using lang::CLangManager;

// The shared store and the program's own store, named as registry paths; the tests read and write
// them through openNativeStore.
const char kShared[] = "HKEY_CURRENT_USER\\Software\\Veltrano\\Orbiset";
const char kOwn[] = "HKEY_CURRENT_USER\\Software\\Quarnex\\Saffrel";

// Every test gets its own settings folder and runs in an empty working directory, so a
// settings file written to the wrong place shows up there.
class LangManagerTest : public ::testing::Test {
protected:
    // QSettings is pointed at the temporary folder for user-scope native settings, so no test
    // touches the real stores and each starts empty.
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        ASSERT_TRUE(m_work.isValid());
        m_oldDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_work.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    }
    void TearDown() override
    {
        // A store written relative to the current directory would land in the empty working folder
        // and fail here; the old directory is restored after the check.
        EXPECT_TRUE(QDir(m_work.path()).isEmpty()) << "a settings file in the working directory";
        QDir::setCurrent(m_oldDir);
    }

    // Writes a store directly, as another program would.
    void put(const char* store, const char* key, const QVariant& value)
    {
        // Bypasses the manager, so a test can set up a store's culture and time exactly as another
        // program would leave them.
        lang::openNativeStore(QString::fromUtf8(store))->setValue(QString::fromLatin1(key), value);
    }
    QVariant get(const char* store, const char* key)
    {
        return lang::openNativeStore(QString::fromUtf8(store))->value(QString::fromLatin1(key));
    }

    QTemporaryDir m_config;
    QTemporaryDir m_work;
    QString m_oldDir;
    // Knows English, German and the Brazilian language, which decides which cultures
    // setCurrentCulture sends to the shared store.
    CLangManager m_manager{QString::fromLatin1(kOwn), {"en", "de", "br"}};
};

// de-DE goes to the shared store and mn-MN to the own one, so both registry names must have turned
// into organization folders with a .conf file inside.
TEST_F(LangManagerTest, StoresAreFilesInTheUserSettingsFolder)
{
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("de-DE"), 0));
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("mn-MN"), 0));
    EXPECT_TRUE(QFileInfo::exists(m_config.filePath("Veltrano/Orbiset.conf")));
    EXPECT_TRUE(QFileInfo::exists(m_config.filePath("Quarnex/Saffrel.conf")));
}

// With target 0, a culture the manager knows is written only to the shared store, together with a
// write time in milliseconds taken between the two clock readings.
TEST_F(LangManagerTest, KnownCultureGoesToTheSharedStore)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("de-DE"), 0));
    EXPECT_EQ(get(kShared, "CurrentCulture").toString(), "de-DE");
    const qint64 time = get(kShared, "TimeModifyCurrentCulture").toLongLong();
    EXPECT_GE(time, before);
    EXPECT_LE(time, QDateTime::currentMSecsSinceEpoch());
    EXPECT_FALSE(get(kOwn, "CurrentCulture").isValid());

    QString culture;
    int source = 0;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "de-DE");
    // Source 1 marks the shared store as the one the culture came from.
    EXPECT_EQ(source, 1);
    std::string shared;
    EXPECT_TRUE(m_manager.getCurrentCulture(shared));
    EXPECT_EQ(shared, "de-DE");
}

// An unknown culture goes only to the own store, again with a time, and source 2 marks that store;
// the std::string overload reads only the shared store, so it finds nothing.
TEST_F(LangManagerTest, OtherCultureGoesToTheOwnStore)
{
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("mn-MN"), 0));
    EXPECT_EQ(get(kOwn, "CurrentCulture").toString(), "mn-MN");
    EXPECT_TRUE(get(kOwn, "TimeModifyCurrentCulture").isValid());
    EXPECT_FALSE(get(kShared, "CurrentCulture").isValid());
    std::string shared;
    EXPECT_FALSE(m_manager.getCurrentCulture(shared));
    QString culture;
    int source = 0;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "mn-MN");
    EXPECT_EQ(source, 2);
}

// Targets 1 and 2 write the culture into that one store, whatever the culture, and leave out the
// time; target 7 writes into neither store, yet still returns true.
TEST_F(LangManagerTest, SingleStoreTargetsWriteOnlyTheCulture)
{
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("mn-MN"), 1));
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("de-DE"), 2));
    EXPECT_TRUE(m_manager.setCurrentCulture(QStringLiteral("fr-FR"), 7));
    EXPECT_EQ(get(kShared, "CurrentCulture").toString(), "mn-MN");
    EXPECT_EQ(get(kOwn, "CurrentCulture").toString(), "de-DE");
    EXPECT_FALSE(get(kShared, "TimeModifyCurrentCulture").isValid());
    EXPECT_FALSE(get(kOwn, "TimeModifyCurrentCulture").isValid());

    QString culture;
    int source = 1;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "mn-MN");
    source = 2;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "de-DE");
    // Source 5 reads from no store: the call returns true and leaves the culture as it was.
    culture = QStringLiteral("unchanged");
    source = 5;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "unchanged");
}

// With both stores empty, reading fails for 0, 1 and 2 and for the shared-only overload.
TEST_F(LangManagerTest, NothingStored)
{
    QString culture;
    for (int source : {0, 1, 2}) {
        EXPECT_FALSE(m_manager.getCurrentCulture(culture, source)) << source;
    }
    std::string shared;
    EXPECT_FALSE(m_manager.getCurrentCulture(shared));
}

// Reading both stores: the newer entry wins when both carry a time, else the shared one.
TEST_F(LangManagerTest, NewerStoreIsTaken)
{
    // Traced rows: times 100 and 100 give the own store's ja-JP, so a tie goes to the own store; a
    // missing time on either side, or a non-numeric one such as "soon", gives the shared culture;
    // a store with no culture loses even when its time is far larger.
    const QVariant none;
    const struct {
        const char* sharedCulture;
        QVariant sharedTime;
        const char* ownCulture;
        QVariant ownTime;
        const char* culture;
        int source;
    } cases[] = {
        {"de-DE", qint64(200), "ja-JP", qint64(100), "de-DE", 1},
        {"de-DE", qint64(100), "ja-JP", qint64(200), "ja-JP", 2},
        {"de-DE", qint64(100), "ja-JP", qint64(100), "ja-JP", 2},
        {"de-DE", none, "ja-JP", qint64(200), "de-DE", 1},
        {"de-DE", qint64(100), "ja-JP", none, "de-DE", 1},
        {"de-DE", QStringLiteral("soon"), "ja-JP", qint64(1), "de-DE", 1},
        {nullptr, qint64(900), "ja-JP", qint64(1), "ja-JP", 2},
        {"de-DE", qint64(1), nullptr, qint64(900), "de-DE", 1},
    };
    int row = 0;
    for (const auto& c : cases) {
        // Both stores are emptied for each row, so no value from an earlier row takes part.
        lang::openNativeStore(QString::fromLatin1(kShared))->clear();
        lang::openNativeStore(QString::fromLatin1(kOwn))->clear();
        if (c.sharedCulture)
            put(kShared, "CurrentCulture", QString::fromLatin1(c.sharedCulture));
        if (c.sharedTime.isValid())
            put(kShared, "TimeModifyCurrentCulture", c.sharedTime);
        if (c.ownCulture)
            put(kOwn, "CurrentCulture", QString::fromLatin1(c.ownCulture));
        if (c.ownTime.isValid())
            put(kOwn, "TimeModifyCurrentCulture", c.ownTime);
        QString culture;
        int source = 0;
        EXPECT_TRUE(m_manager.getCurrentCulture(culture, source)) << "row " << row;
        EXPECT_EQ(culture, QString::fromLatin1(c.culture)) << "row " << row;
        EXPECT_EQ(source, c.source) << "row " << row;
        ++row;
    }
}

// The shared store holds de-DE at time 1; writing the unknown mn-MN puts it in the own store with
// the current time, which is later, so the read returns mn-MN although the shared entry is still
// there.
TEST_F(LangManagerTest, LastWriteWinsAcrossStores)
{
    put(kShared, "CurrentCulture", QStringLiteral("de-DE"));
    put(kShared, "TimeModifyCurrentCulture", qint64(1));
    ASSERT_TRUE(m_manager.setCurrentCulture(QStringLiteral("mn-MN"), 0));
    QString culture;
    int source = 0;
    EXPECT_TRUE(m_manager.getCurrentCulture(culture, source));
    EXPECT_EQ(culture, "mn-MN");
}

// Supported means the manager has that language: br covers pt-BR but not pt-PT. Known is a
// separate, case-sensitive list, so de-de is not known. The English-only manager also reports
// de-de and the empty culture as supported, but not mn-MN or sl-SI.
TEST(LangManager, SupportedAndKnownCultures)
{
    const CLangManager manager(QStringLiteral("Saffrel"), {"br", "de"});
    const CLangManager english(QStringLiteral("Saffrel"), {"en"});
    const struct {
        const char* culture;
        bool supported;
        bool supportedByEnglish;
        bool known;
    } cases[] = {
        {"pt-BR", true, false, true},  {"de-DE", true, false, true},
        {"pt-PT", false, false, true}, {"en-GB", false, true, true},
        {"en-US", false, true, true},  {"mn-MN", false, false, false},
        {"sl-SI", false, false, false}, {"de-de", false, true, false},
        {"", false, true, false},
    };
    for (const auto& c : cases) {
        const QString culture = QString::fromLatin1(c.culture);
        EXPECT_EQ(manager.isSupported(culture), c.supported) << c.culture;
        EXPECT_EQ(english.isSupported(culture), c.supportedByEnglish) << c.culture;
        EXPECT_EQ(manager.isKnownCulture(culture), c.known) << c.culture;
    }
}

// Backslashes become slashes and a leading user and software prefix is dropped, in any letter
// case. The first part becomes the organization and the rest the application path. A bare or empty
// name falls back to the program's own organization and application. Characters such as ':' and
// '*' become '_', a part starting with '.' gets a leading '_' so it never reads as a parent or
// hidden folder, and a leading '/' is dropped.
TEST(NativeStore, NamesBecomePlainFolderAndFileNames)
{
    const struct {
        const char* name;
        const char* organization;
        const char* application;
    } cases[] = {
        {"HKEY_CURRENT_USER\\Software\\Veltrano\\Orbiset", "Veltrano", "Orbiset"},
        {"hkcu\\software\\Veltrano\\Orbiset\\Lang", "Veltrano", "Orbiset/Lang"},
        {"Veltrano/Orbiset", "Veltrano", "Orbiset"},
        {"Saffrel", "Quarnex", "Saffrel"},
        {"", "Quarnex", "Saffrel"},
        {"HKEY_CURRENT_USER\\Software\\", "Quarnex", "Saffrel"},
        {"..\\..\\etc\\passwd", "_..", "_../etc/passwd"},
        {"/tmp/store", "tmp", "store"},
        {"Vel:tra*no\\.hidden", "Vel_tra_no", "_.hidden"},
    };
    for (const auto& c : cases) {
        const lang::SStoreLocation location = lang::storeLocation(QString::fromLatin1(c.name));
        EXPECT_EQ(location.organization, QString::fromLatin1(c.organization)) << c.name;
        EXPECT_EQ(location.application, QString::fromLatin1(c.application)) << c.name;
    }
}

} // namespace
