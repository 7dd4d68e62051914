// The splash picture shown on black at start-up.
#pragma once

#include <QImage>

constexpr int introwidth = 600;
constexpr int introheight = 290;

QImage drawintro();
