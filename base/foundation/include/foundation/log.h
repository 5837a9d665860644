// Log-message streams. A message collects its text and hands it to the logger, with level,
// component tag, source file and line, when it is destroyed.
//
//   SAFFREL_LOG(3, "Cfg") << "save | " << rc;
//
// The macro asks the logger for its level first, so a message of a disabled level is
// never formatted. Levels: 3 error, 4 warning, 6 method trace ("--> name"), 7 detail.
#pragma once

#include <sstream>
#include <string>

#include "tier0/logger.h"
#include "tier0/object.h"

namespace Tier0 {

template <class Stream, class Char>
class TLogMsg : public Stream {
public:
    TLogMsg(ILogger* logger, int level, const char* tag, const char* file, int line)
        : m_logger(TSmartPtr<ILogger>::share(logger)), m_level(level), m_tag(tag ? tag : ""),
          m_file(file ? file : ""), m_line(line)
    {
    }
    TLogMsg(const TLogMsg&) = delete;
    TLogMsg& operator=(const TLogMsg&) = delete;
    ~TLogMsg() override
    {
        if (!m_logger)
            return;
        const std::basic_string<Char> text = this->str();
        const char* tag = m_tag.empty() ? nullptr : m_tag.c_str();
        if constexpr (sizeof(Char) == 1)
            m_logger->logA(m_level, tag, text.c_str(), m_file.c_str(), m_line);
        else
            m_logger->logW(m_level, tag, text.c_str(), m_file.c_str(), m_line);
    }

    // The stream itself, so that a temporary can be written to.
    Stream& stream() { return *this; }

private:
    TSmartPtr<ILogger> m_logger;
    int m_level;
    std::string m_tag;
    std::string m_file;
    int m_line;
};

using CLogMsgMultibyte = TLogMsg<std::ostringstream, char>;
using CLogMsgUnicode = TLogMsg<std::wostringstream, wchar_t>;

// One log site: the process logger when it admits the level, else nothing.
class LogSite {
public:
    explicit LogSite(int level)
    {
        if (createLogger(&m_logger) != 0 || !m_logger || m_logger->getLevel() < level)
            m_logger.reset();
    }
    bool enabled() const { return static_cast<bool>(m_logger); }
    void done() { m_logger.reset(); }
    ILogger* logger() const { return m_logger.get(); }

private:
    TSmartPtr<ILogger> m_logger;
};

} // namespace Tier0

// A loop that runs at most once, so the macro is one statement safe inside an if/else.
#define SAFFREL_LOG_IMPL(MsgType, level, tag)                                             \
    for (::Tier0::LogSite saffrelLogSite_{level}; saffrelLogSite_.enabled();             \
         saffrelLogSite_.done())                                                           \
        MsgType(saffrelLogSite_.logger(), level, tag, __FILE__, __LINE__).stream()

#define SAFFREL_LOG(level, tag) SAFFREL_LOG_IMPL(::Tier0::CLogMsgMultibyte, level, tag)
#define SAFFREL_LOGW(level, tag) SAFFREL_LOG_IMPL(::Tier0::CLogMsgUnicode, level, tag)
