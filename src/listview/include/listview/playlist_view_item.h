// One row of the playlist window: check box, title, duration, size and status of one entry.
// The view re-binds a few of these rows to whichever entries are visible.
#pragma once

#include <cstdint>

#include <QFontMetrics>
#include <QFrame>
#include <QString>

namespace Ui {
class PlaylistViewItem;
}
class QMouseEvent;

class PlaylistViewItem : public QFrame {
    Q_OBJECT
public:
    // The height the row's form fixes.
    static constexpr int kRowHeight = 38;

    explicit PlaylistViewItem(bool withBottomLine, QWidget* parent = nullptr);
    ~PlaylistViewItem() override;

    void setHighlighted(bool on);
    void setCheckBoxEnabled(bool enabled);
    // Sets the box without a selectionStatusOfItemChanged leaving the row.
    void setChecked(bool checked);
    bool isChecked() const;
    bool isCheckBoxEnabled() const;
    void setIndex(unsigned id) { m_index = id; }
    unsigned index() const { return m_index; }
    void setDuration(qint64 seconds);
    void setSize(quint64 bytes);
    // The title (shortened in the middle to fit) and, in red behind it, the note.
    void setTitle(const QString& title, const QString& note);
    void setStatus(int percent, unsigned state);

    // The plain text of what the labels show (for tests and screenshots).
    QString titleText() const;
    QString durationText() const;
    QString sizeText() const;
    QString statusHtml() const;

    Ui::PlaylistViewItem* ui;

    // The title cut in its middle until title (and "   " note) fits width with metrics;
    // when it cannot get shorter, the rest is elided at the right. Returns the plain title
    // and note to show.
    static void shortenTitle(const QFontMetrics& metrics, int width, QString& title,
                             QString& note);

signals:
    void selectionStatusOfItemChanged(uint nId, bool bState);
    void mouseRightButtonClicked(uint nId);

public slots:
    void onCheckBoxStateChanged(int nState);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void connectSignals();

    unsigned m_index = 0;
};
