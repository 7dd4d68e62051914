// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces.h"

#include "cardshape.h"
#include "vectoremoji.h"

#include <QPainter>
#include <stdexcept>

namespace {

// One card colour per set, so a level's cards belong together; within a set the pictures differ
// in shape and subject, never in colour alone.
struct setcolours {
    QColor top, bottom, frame;
};

const setcolours setpalette[5] = {
    {QColor(0xf0, 0xfa, 0xf2), QColor(0xc9, 0xe6, 0xd1), QColor(0x5a, 0x96, 0x6c)},  // animals: mint
    {QColor(0xff, 0xf6, 0xea), QColor(0xf5, 0xd9, 0xbb), QColor(0xbb, 0x82, 0x4c)},  // food: peach
    {QColor(0xee, 0xf5, 0xfc), QColor(0xc8, 0xdb, 0xf0), QColor(0x55, 0x7f, 0xae)},  // vehicles: sky
    {QColor(0xfc, 0xf9, 0xe6), QColor(0xed, 0xe2, 0xb2), QColor(0xa3, 0x93, 0x45)},  // nature: butter
    {QColor(0xf6, 0xf1, 0xfc), QColor(0xdb, 0xcf, 0xee), QColor(0x85, 0x6c, 0xad)},  // objects: lilac
};

QString cp(char32_t a, char32_t b = 0)
{
    QString s = QString::fromUcs4(&a, 1);
    if (b)
        s += QString::fromUcs4(&b, 1);
    return s;
}

constexpr char32_t vs16 = 0xFE0F;  // asks for the colour form of characters older than emoji

// The emoji's own picture, cut to the pixels it covers.
QImage emojiglyph(const QString& text)
{
    static const QFont font = exactfont("Noto Color Emoji", 109);  // its one bitmap size
    QImage canvas(220, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    const QRect ink = inkbounds(canvas);
    if (ink.isEmpty())
        throw std::runtime_error("emoji not drawn: " + text.toStdString());
    return canvas.copy(ink);
}

}  // namespace

const std::vector<face>& allfaces()
{
    static const std::vector<face> list = {
        // 1-10 animals; picture 4 is also the game's logo: elephants never forget.
        {cp(0x1F981), "lion"},
        {cp(0x1F427), "penguin"},
        {cp(0x1F422), "turtle"},
        {cp(0x1F418), "elephant"},
        {cp(0x1F98B), "butterfly"},
        {cp(0x1F419), "octopus"},
        {cp(0x1F989), "owl"},
        {cp(0x1F40C), "snail"},
        {cp(0x1F980), "crab"},
        {cp(0x1F433), "whale"},
        // 11-20 fruit and food
        {cp(0x1F34E), "apple"},
        {cp(0x1F34C), "banana"},
        {cp(0x1F347), "grapes"},
        {cp(0x1F349), "watermelon"},
        {cp(0x1F34D), "pineapple"},
        {cp(0x1F955), "carrot"},
        {cp(0x1F366), "ice cream"},
        {cp(0x1F9C1), "cupcake"},
        {cp(0x1F354), "burger"},
        {cp(0x1F951), "avocado"},
        // 21-30 vehicles
        {cp(0x1F697), "car"},
        {cp(0x1F68C), "bus"},
        {cp(0x1F6F5), "scooter"},
        {cp(0x2708, vs16), "aeroplane"},
        {cp(0x1F680), "rocket"},
        {cp(0x1F681), "helicopter"},
        {cp(0x26F5), "sailing boat"},
        {cp(0x1F682), "steam engine"},
        {cp(0x1F69C), "tractor"},
        {cp(0x1F6F8), "flying saucer"},
        // 31-40 nature
        {cp(0x1F33B), "sunflower"},
        {cp(0x1F335), "cactus"},
        {cp(0x1F344), "mushroom"},
        {cp(0x1F308), "rainbow"},
        {cp(0x26C4), "snowman"},
        {cp(0x1F319), "moon"},
        {cp(0x2744, vs16), "snowflake"},
        {cp(0x1F341), "maple leaf"},
        {cp(0x1F30B), "volcano"},
        {cp(0x1F30A), "wave"},
        // 41-50 things
        {cp(0x23F0), "alarm clock"},
        {cp(0x1F3B8), "guitar"},
        {cp(0x2702, vs16), "scissors"},
        {cp(0x1F4A1), "light bulb"},
        {cp(0x2602, vs16), "umbrella"},
        {cp(0x1F381), "present"},
        {cp(0x26BD), "football"},
        {cp(0x1F3A9), "top hat"},
        {cp(0x1F4F7), "camera"},
        {cp(0x1F9F8), "teddy bear"},
    };
    return list;
}

QImage drawface(int n, int scale)
{
    const setcolours& colours = setpalette[(n - 1) / 10];
    QImage card = cardbase(scale);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient body(0, 2, 0, 126);
    body.setColorAt(0, colours.top);
    body.setColorAt(1, colours.bottom);
    p.fillPath(cardpath(), body);
    // A lighter rim above and a darker one below give the card its thickness.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.drawPath(cardpath(1.2));
    p.setPen(QPen(colours.frame, 1.6));
    p.drawPath(cardpath(6));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawPath(cardpath(0.5));

    // About 88 px: scaled down from the font's one bitmap size, so the picture stays crisp.
    const QString& emoji = allfaces().at(n - 1).emoji;
    const QImage glyph = emojiglyph(emoji);
    QImage fitted = glyph.scaled(88, 88, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int x = (cardsize - fitted.width()) / 2 + 1;
    const int y = (cardsize - fitted.height()) / 2;
    if (scale > 1)
        fitted = vectoremoji(emoji, fitted.size(), scale);

    QImage shadowlayer = scaledcanvas(cardsize, cardsize, scale);
    {
        QPainter s(&shadowlayer);
        s.drawImage(x + 2, y + 3, silhouette(fitted, QColor(40, 30, 20), 0.35));
    }
    p.drawImage(0, 0, blurred(shadowlayer, 2 * scale));
    p.drawImage(x, y, fitted);
    return card;
}
