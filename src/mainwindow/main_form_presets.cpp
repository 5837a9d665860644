// The preset box: filled from the preset collection, and its choice handed to the
// downloading helper and remembered in the settings.
#include "mainwindow/main_form.h"

#include <QComboBox>

#include "engine/download_helper.h"
#include "zorvat/zorvat.h"

namespace {

// The index chosen last in this process; a repeated choice changes nothing.
int g_lastPresetIndex = -1;

} // namespace

void MainForm::fillPresetCombo()
{
    if (!m_presetCollection)
        return;
    disconnect(presetBox(), qOverload<int>(&QComboBox::currentIndexChanged), this,
               &MainForm::on_cmbPresetCurrentIndexChanged);
    presetBox()->clear();
    const uint64_t count = m_presetCollection->count();
    for (uint64_t i = 0; i < count; ++i) {
        Tier0::TSmartPtr<Zorvat::IPreset> preset;
        if (m_presetCollection->get(static_cast<unsigned long>(i), &preset) != 0 || !preset)
            continue;
        const Zorvat::TPresetAttr* attr = preset->getAttr();
        const QString name = tr(attr->name);
        if (std::string(attr->category) == "ORIGINAL")
            presetBox()->addItem(name);
        else
            presetBox()->addItem(tr("Convert to") + QLatin1Char(' ')
                                  + QString::fromUtf8(attr->category) + QLatin1Char(' ') + name);
    }
    // A stored index the collection no longer has would leave nothing chosen.
    const int last = m_settings.app.getInt("LastPreset", 0);
    if (last != 0 && last > 0 && last < presetBox()->count())
        presetBox()->setCurrentIndex(last);
    connect(presetBox(), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainForm::on_cmbPresetCurrentIndexChanged);
}

void MainForm::on_cmbPresetCurrentIndexChanged(int index)
{
    if (index == g_lastPresetIndex)
        return;
    g_lastPresetIndex = index;
    Tier0::TSmartPtr<Zorvat::IPreset> preset;
    if (getCurrentPreset(preset) == 0 && preset)
        getDownloadHelper()->setConversionPreset(preset);
    m_settings.app.setInt("LastPreset", index);
}

int MainForm::getCurrentPreset(Tier0::TSmartPtr<Zorvat::IPreset>& out)
{
    out.reset();
    const int index = presetBox() ? presetBox()->currentIndex() : -1;
    if (!m_presetCollection || index < 0
        || static_cast<uint64_t>(index) >= m_presetCollection->count())
        return 1;
    if (m_presetCollection->get(static_cast<unsigned long>(index), &out) != 0 || !out)
        return 1;
    return 0;
}
