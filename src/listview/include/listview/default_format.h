// The default download format the user picks in a row's format menu: a picture height
// (72 to 4320), -1 for audio, -2 for the default-format entry, 0 for none. The list's window
// holds it; its rows show and change it. GUI thread only.
#pragma once

class CDefaultFormat {
public:
    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }

private:
    int m_code = 0;
};
