#pragma once
// "Site Info": a free text about the site.

#include "formpageview.h"

class CPageSiteInfo : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_SITE_TEXT = 1201;
    static constexpr int kMaxCharacters = 200;

    explicit CPageSiteInfo(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    // The record's text as loaded and as shown: a text the user did not
    // change is stored back byte for byte, line breaks and all.
    QString m_loaded;
    QString m_shown;
};
