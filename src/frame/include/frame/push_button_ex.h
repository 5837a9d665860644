// A push button that reports the mouse entering and leaving it, with its id.
#pragma once

#include <QPushButton>

class IButtonHoverCallback {
public:
    virtual ~IButtonHoverCallback() = default;
    virtual void onButtonEnter(int id) = 0;
    virtual void onButtonLeave(int id) = 0;
};

class CPushButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButtonEx(QWidget* parent);
    void setId(int id) { m_id = id; }
    void setCallback(IButtonHoverCallback* callback) { m_callback = callback; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_id = 0;
    IButtonHoverCallback* m_callback = nullptr;
};
