#pragma once
// "Astro Clock": the site's latitude and longitude, typed or taken from the
// built-in city list, for the sunrise and sunset times.

#include "formpageview.h"

class QComboBox;
class CEditFilter;

class CPageAstroClock : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_CITY = 1401;
    static constexpr int IDC_LATITUDE = 1402;
    static constexpr int IDC_LONGITUDE = 1403;
    static constexpr int kVisibleCities = 25;

    explicit CPageAstroClock(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    void OnCityChosen(int row);
    void OnCoordinatesChanged();
    // Selects the city nearest to the stored coordinates.
    void SelectNearestCity();

    QComboBox* m_city;
    CEditFilter* m_latitude = nullptr;
    CEditFilter* m_longitude = nullptr;
};
