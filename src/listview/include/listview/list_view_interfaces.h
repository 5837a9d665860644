// The interfaces between the pooled list-view engine, its rows and the program that feeds it.
// Item ids are 64-bit; providers, handlers and callbacks passed between these classes are
// never owned by the receiver.
#pragma once

#include <cstdint>

#include <QVariant>

// What the engine keeps per item id: selection, hover and three progress values. An id
// without a record shows as a fresh record (valid, nothing selected, values 0).
struct ListViewItemState {
    uint8_t valid = 1;
    bool selected = false;
    bool hovered = false;
    float values[3] = {0.f, 0.f, 0.f};
    uint32_t syncMark = 0;

    bool isDefault() const
    {
        return !selected && !hovered && values[0] == 0.f && values[1] == 0.f && values[2] == 0.f;
    }
};

namespace qel {

class IViewportSizeCallback {
public:
    virtual ~IViewportSizeCallback() = default;
    virtual void onViewportGeometryChanged(int hValue, int hMax, int vValue, int vMax, int width,
                                           int height) = 0;
    virtual void onViewportScrolled(int hValue, int hMax, int vValue, int vMax) = 0;
};

class IListViewItemSizeProvider {
public:
    virtual ~IListViewItemSizeProvider() = default;
    virtual int getItemHeight() = 0;
    virtual int getItemMinWidth() = 0;
};

template <typename TItem>
class IListViewItemPainter {
public:
    virtual ~IListViewItemPainter() = default;
    virtual void paintItemProgress(TItem* row, const ListViewItemState* state, int reason) = 0;
    virtual void paintItemData(TItem* row, const QVariant& data, const ListViewItemState* state,
                               int reason) = 0;
};

class IListViewItemMouseCallback {
public:
    virtual ~IListViewItemMouseCallback() = default;
    virtual void onItemHoverEnter(unsigned long long id) = 0;
    virtual void onItemHoverLeave(unsigned long long id) = 0;
    virtual void onItemClicked(unsigned long long id) = 0;
    virtual void onItemReleased(unsigned long long id) = 0;
};

class IListViewItemDataProvider {
public:
    virtual ~IListViewItemDataProvider() = default;
    virtual int getItemCount() = 0;
    // The row data: a QVariantMap holding at least "id".
    virtual bool getItemData(int index, QVariant& out) = 0;
    virtual bool getItemId(int index, unsigned long long& out) = 0;
    virtual bool getItemDataById(unsigned long long id, QVariant& out) = 0;
    virtual bool hasItem(unsigned long long id) = 0;
};

class IListViewItemHandler {
public:
    virtual ~IListViewItemHandler() = default;
    // A command from a row (codes in list_view_sink.h); value is in/out.
    virtual void onItemAction(int command, unsigned long long id, QVariant& value) = 0;
};

// A key/value table.
class IListViewDataProvider {
public:
    virtual ~IListViewDataProvider() = default;
    virtual int count() = 0;
    virtual bool getData(int index, QVariant& out) = 0;
    virtual bool getKey(int index, QString& out) = 0;
    virtual QVariant value(const QString& key) = 0;
    virtual bool contains(const QString& key) = 0;
};

} // namespace qel

// The "id" of a row data map; 0 when absent or invalid.
unsigned long long getItemIdFromVariant(const QVariant& v);

// The id that stands for "no item" in a row command.
constexpr unsigned long long kNoItemId = ~0ULL;
