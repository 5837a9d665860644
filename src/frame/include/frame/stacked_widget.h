// A page stack whose height for a width is that of its tallest page.
#pragma once

#include <QFrame>
#include <QStackedLayout>

class StackedLayout : public QStackedLayout {
public:
    explicit StackedLayout(QWidget* parent);
    // The largest height any page needs at this width; pages with an Ignored horizontal
    // policy do not count. Never less than the layout's minimum height.
    int heightForWidth(int width) const override;
};

class StackedWidget : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
public:
    explicit StackedWidget(QWidget* parent = nullptr);

    int addWidget(QWidget* w);
    int insertWidget(int index, QWidget* w);
    void removeWidget(QWidget* w);
    QWidget* currentWidget() const;
    int indexOf(QWidget* w) const;
    QWidget* widget(int index) const;
    int count() const;

public slots:
    void setCurrentIndex(int index);
    int currentIndex() const;
    void setCurrentWidget(QWidget* w);

signals:
    void currentChanged(int index);
    void widgetRemoved(int index);

private:
    // The layout's signals, passed on as the widget's own.
    void connectSignals();

    StackedLayout* m_layout;
};
