// The card back and the lit card back shown under the mouse pointer.
#pragma once

#include <QImage>

QImage drawback(bool highlighted);
