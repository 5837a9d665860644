// The playlist window in every interface language: nothing of its texts is cut off, and an
// open window follows a switch of the language.
#include <gtest/gtest.h>

#include <QPushButton>

#include "clipped_texts.h"
#include "language/translators.h"
#include "playlist_fixture.h"

using namespace playlisttest;

// Each language the translators find is switched on in turn. A fresh three-entry window is opened
// under it with the first entry unticked, so every text depending on the ticked count is laid out
// in that language.
TEST(PlaylistFormLanguages, NoTextIsCutOff)
{
    lang::CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    const QStringList codes = translators.availableLanguages();
    // The file pattern must turn up exactly 23 languages; if fewer were found, the loop would
    // check fewer translations without failing.
    ASSERT_EQ(codes.size(), 23);
    for (const QString& code : codes) {
        // Labels every failure inside this pass with the language code.
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(translators.setLanguage(code));
        SpSItem playlist = makePlaylist(3);
        playlist->children[0]->checked = 0;
        OpenWindow w(playlist);
        Ui::Dialog* ui = w.form->ui;
        QPushButton* close = ui->btnPlaylistClose;
        // The close button's text plus 6 pixels of margin must fit inside the button's current
        // width.
        EXPECT_LE(QFontMetrics(close->font()).horizontalAdvance(close->text()) + 6, close->width())
            << close->text().toStdString();
        EXPECT_GE(ui->lblPlaylistHeader->width(), ui->lblPlaylistHeader->sizeHint().width())
            << ui->lblPlaylistHeader->text().toStdString();
        // The whole window, the search box's placeholder and the rows included.
        EXPECT_EQ(cliptest::clippedTexts(w.form), "");
        // English is skipped because its accessible name is the English phrase itself. Any other
        // language must carry a translated accessible name.
        if (code != QLatin1String("en")) {
            EXPECT_NE(close->accessibleName(), QStringLiteral("Close playlist window"));
        }
    }
    // Switches back to English so later tests in the same program start from it.
    translators.setLanguage(QStringLiteral("en"));
}

TEST(PlaylistFormLanguages, OpenWindowFollowsTheLanguage)
{
    lang::CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    SpSItem playlist = makePlaylist(3);
    playlist->children[0]->checked = 0;
    OpenWindow w(playlist);
    // The window opens in English: two of the three entries are ticked. startsWith leaves room for
    // whatever follows the count.
    EXPECT_TRUE(w.header().startsWith(QStringLiteral("2 of 3 videos")));
    ASSERT_TRUE(translators.setLanguage(QStringLiteral("de")));
    // waitFor polls, so the header may be refreshed after setLanguage returns rather than inside
    // it.
    EXPECT_TRUE(qttest::waitFor([&] { return w.header().startsWith(QStringLiteral("2 von 3 Videos")); }))
        << w.header().toStdString();
    EXPECT_EQ(w.form->ui->btnPlaylistClose->text(), QStringLiteral("Schließen"));
    // The window keeps the playlist's title.
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Test feed"));
    translators.setLanguage(QStringLiteral("en"));
    // The switch back must be followed too, not only the first switch.
    EXPECT_TRUE(qttest::waitFor([&] { return w.header().startsWith(QStringLiteral("2 of 3 videos")); }));
}
