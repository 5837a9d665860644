/*
 * Owns a single malloc'd byte block and its size, which either hold a block or are null and zero
 * together. resize, assign and append grow or shrink the block, and the copies detect a source
 * lying inside the block itself so a realloc can't leave them reading freed memory. detach,
 * attach, takeFrom and transferTo hand the block between buffers without copying, so that each
 * block has one owner.
 */
#include "foundation/data_buff.h"

#include <cstdlib>
#include <cstring>

namespace sys {

DataBuff::~DataBuff()
{
    free(m_data);
}

bool DataBuff::resize(size_t n)
{
    if (n == m_size)
        return true;
    // Size zero frees the block rather than calling realloc with zero.
    if (n == 0) {
        clear();
        return true;
    }
    void* block = m_data ? realloc(m_data, n) : malloc(n);
    if (!block)
        return false;  // the old block and size stay as they were
    m_data = block;
    m_size = n;
    return true;
}

void DataBuff::clear()
{
    free(m_data);
    m_data = nullptr;
    m_size = 0;
}

// Where bytes lie inside our own block, their offset; resizing may move the block.
bool DataBuff::offsetInBlock(const void* bytes, size_t& offset) const
{
    const auto* p = static_cast<const char*>(bytes);
    const auto* begin = static_cast<const char*>(m_data);
    if (!p || !begin || p < begin || p >= begin + m_size)
        return false;
    offset = static_cast<size_t>(p - begin);
    return true;
}

void DataBuff::assign(const void* bytes, size_t n)
{
    size_t offset = 0;
    if (offsetInBlock(bytes, offset)) {
        // A part of our own content: move it to the front before the block shrinks.
        if (n > m_size - offset)
            return;
        // memmove because the source and the front may overlap; resize then shrinks the block, and
        // realloc keeps this prefix.
        memmove(m_data, bytes, n);
        resize(n);
        return;
    }
    if (!resize(n))
        return;
    if (bytes && n)
        memmove(m_data, bytes, n);
}

void DataBuff::assign(const std::string& text)
{
    assign(text.empty() ? nullptr : text.data(), text.size());
}

void DataBuff::takeFrom(IDataBuff* other)
{
    if (!other || other == this)
        return;
    size_t n = 0;
    // Our old block is freed only after other's has been taken, and a null block leaves us empty.
    void* block = other->detach(&n);
    clear();
    m_data = block;
    m_size = block ? n : 0;
}

void DataBuff::attach(void* block, size_t n)
{
    // Attaching our own block again is ignored, since clear would otherwise free it.
    if (!block || block == m_data)
        return;
    clear();
    m_data = block;
    m_size = n;
}

void DataBuff::transferTo(IDataBuff* other)
{
    if (!other || other == this)
        return;
    other->clear();
    size_t n = 0;
    void* block = detach(&n);
    if (block)
        other->attach(block, n);
}

void* DataBuff::detach(size_t* outSize)
{
    void* block = m_data;
    if (outSize)
        *outSize = m_size;
    m_data = nullptr;
    m_size = 0;
    return block;
}

void DataBuff::getString(std::string& out)
{
    if (m_data)
        out.assign(static_cast<const char*>(m_data), m_size);
}

void DataBuff::getWString(std::wstring& out)
{
    if (m_data)
        out.assign(static_cast<const wchar_t*>(m_data), m_size / sizeof(wchar_t));
}

std::string DataBuff::toString()
{
    return m_data ? std::string(static_cast<const char*>(m_data), m_size) : std::string();
}

bool DataBuff::append(const void* bytes, size_t n)
{
    if (n == 0)
        return true;
    const size_t old = m_size;
    size_t offset = 0;
    const bool own = offsetInBlock(bytes, offset);
    if (own && n > old - offset)
        return false;
    // old + n < old catches size_t wrap-around before any allocation.
    if (old + n < old || !resize(old + n))
        return false;
    if (own)
        bytes = static_cast<const char*>(m_data) + offset;
    if (bytes)
        memcpy(static_cast<char*>(m_data) + old, bytes, n);
    return true;
}

} // namespace sys
