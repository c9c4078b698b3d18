/*
 * Declares the Site Info form page: control id 1201, a character cap taken from
 * qv::kSiteTextMaxChars, and overrides for the info text and first update.
 */
#pragma once
// "Site Info": a free text about the site.

#include "formpageview.h"
#include "qvlimits.h"

class CPageSiteInfo : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_SITE_TEXT = 1201;
    static constexpr int kMaxCharacters = qv::kSiteTextMaxChars;

    explicit CPageSiteInfo(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;
};
