/*
 * A frame that passes every page operation to its own StackedLayout and re-emits the layout's
 * currentChanged and widgetRemoved signals as its own, so its height for a given width follows the
 * tallest page rather than the current one.
 */
#include "frame/stacked_widget.h"

#include <algorithm>

StackedLayout::StackedLayout(QWidget* parent) : QStackedLayout(parent) {}

int StackedLayout::heightForWidth(int width) const
{
    int h = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QWidget* page = item ? item->widget() : nullptr;
        // A page whose width is ignored does not constrain the height; a page without
        // height-for-width support returns -1 and so never raises the result.
        if (!page || page->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue;
        h = std::max(h, page->heightForWidth(width));
    }
    // With no pages, or none that count, this is the minimum height. Example: pages needing 120
    // and 80 at this width with a minimum of 100 give 120.
    return std::max(h, minimumSize().height());
}

StackedWidget::StackedWidget(QWidget* parent) : QFrame(parent), m_layout(new StackedLayout(this))
{
    connectSignals();
}

void StackedWidget::connectSignals()
{
    connect(m_layout, &QStackedLayout::widgetRemoved, this, &StackedWidget::widgetRemoved);
    connect(m_layout, &QStackedLayout::currentChanged, this, &StackedWidget::currentChanged);
}

int StackedWidget::addWidget(QWidget* w)
{
    return m_layout->addWidget(w);
}

int StackedWidget::insertWidget(int index, QWidget* w)
{
    return m_layout->insertWidget(index, w);
}

void StackedWidget::removeWidget(QWidget* w)
{
    m_layout->removeWidget(w);
}

QWidget* StackedWidget::currentWidget() const
{
    return m_layout->currentWidget();
}

int StackedWidget::indexOf(QWidget* w) const
{
    return m_layout->indexOf(w);
}

QWidget* StackedWidget::widget(int index) const
{
    return m_layout->widget(index);
}

int StackedWidget::count() const
{
    return m_layout->count();
}

void StackedWidget::setCurrentIndex(int index)
{
    m_layout->setCurrentIndex(index);
}

int StackedWidget::currentIndex() const
{
    return m_layout->currentIndex();
}

void StackedWidget::setCurrentWidget(QWidget* w)
{
    m_layout->setCurrentWidget(w);
}
