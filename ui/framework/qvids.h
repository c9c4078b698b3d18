#pragma once
// Fixed numeric ids of the editor: framework controls, commands and the
// numbered texts of the string table. Page controls keep their ids in the
// page's own header.

namespace qvid {

// Framework controls.
constexpr int IDC_TREE = 201;       // navigation tree
constexpr int IDC_PAGE = 300;       // every page window
constexpr int IDC_TITLE = 301;      // page title
constexpr int IDC_INFO = 302;       // page info line
constexpr int IDC_ITEM_LIST = 401;  // item list of an index page
constexpr int IDC_ITEM_NAME = 402;  // item name of an index page

// Commands.
constexpr int ID_DELETE_ITEM = 30000;
constexpr int ID_SAVE_REPORT = 30001;

// Check messages.
constexpr int IDS_HOUR_24 = 30100;
constexpr int IDS_HOUR_12 = 30101;
constexpr int IDS_AM_PM = 30102;
constexpr int IDS_MINUTE = 30103;
constexpr int IDS_OFFSET = 30104;
constexpr int IDS_MONTH = 30105;
constexpr int IDS_DAY_29 = 30106;
constexpr int IDS_DAY_30 = 30107;
constexpr int IDS_DAY_31 = 30108;
constexpr int IDS_YEAR = 30109;
constexpr int IDS_LATITUDE = 30110;
constexpr int IDS_LONGITUDE = 30111;
constexpr int IDS_PASSWORD = 30112;
constexpr int IDS_PASSWORD_IN_USE = 30113;
constexpr int IDS_ON_LEVEL = 30114;
constexpr int IDS_DIM_LEVEL = 30115;
constexpr int IDS_ON_TIME = 30116;
constexpr int IDS_DIM_TIME = 30117;
constexpr int IDS_BLINK_WARNING = 30118;
constexpr int IDS_BLINK_OVERRIDE = 30119;
constexpr int IDS_IDLE_TIMEOUT = 30120;
constexpr int IDS_SWEEP_INTERVAL = 30121;
constexpr int IDS_THRESHOLD_PERCENT = 30122;
constexpr int IDS_THRESHOLD_30FC = 30123;
constexpr int IDS_THRESHOLD_300FC = 30124;
constexpr int IDS_THRESHOLD_3000FC = 30125;
constexpr int IDS_THRESHOLD_6000FC = 30126;
constexpr int IDS_OFF_DELAY = 30127;
constexpr int IDS_OFF_ABOVE_ON = 30128;
constexpr int IDS_TIMED_ON = 30129;
constexpr int IDS_DIM_TO_OFF = 30130;
constexpr int IDS_FADE_DOWN = 30131;
constexpr int IDS_RAMP_UP = 30132;
constexpr int IDS_THRESHOLD_750FC = 30133;
constexpr int IDS_THRESHOLD_2500FC = 30134;
constexpr int IDS_THRESHOLD_7500FC = 30135;
constexpr int IDS_SELECT_SWITCH = 30200;
constexpr int IDS_SELECT_MOTION = 30201;
constexpr int IDS_SELECT_PHOTOCELL = 30202;
constexpr int IDS_SELECT_INPUT = 30203;
constexpr int IDS_SELECT_SCHEDULE = 30204;
constexpr int IDS_SELECT_DEVICE = 30205;
constexpr int IDS_INPUT_TWICE = 30206;

// Status bar text between checks.
constexpr int IDS_READY = 57345;

} // namespace qvid
