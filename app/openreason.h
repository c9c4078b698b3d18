#pragma once
// Why a configuration file could not be opened, in words for the user.

#include <QString>

// The reason a file failed to open as a configuration: it does not exist,
// it is a folder or no regular file, it may not be read, it is empty, or
// its first line does not begin with "; QV ". Empty when none of these holds.
QString OpenFailureReason(const QString& path);
