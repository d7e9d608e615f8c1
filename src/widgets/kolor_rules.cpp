/*
 * Computes the family and colour of a point in the picker strip from the client size.
 */
#include "widgets/kolor_rules.h"

int KolorFamily(int x, int clientWidth)
{
    if (clientWidth <= 0)
        return -1;
    // With width 700, x = 350 gives 3 and x = 700 gives 7, which lies outside the families.
    return x * 7 / clientWidth;
}

TColor KolorAt(int x, int y, int clientWidth, int clientHeight)
{
    const int h = clientHeight / 2;
    if (clientWidth < 7 || h == 0)
        return clBlack;
    int main = 235;
    int other = 20;
    // In the top half main rises from 20 at y = 0 while the other channels stay 20. In the bottom
    // half main stays 235 and other rises, so with h = 100 and y = 150 other = 50·215/100 + 20 =
    // 127.
    if (y < h)
        main = y * 215 / h + 20;
    else
        other = (y - h) * 215 / h + 20;
    switch (KolorFamily(x, clientWidth)) {
    case 0:
        return MakeColor(main, other, other);
    case 1:
        return MakeColor(main, other, main);
    case 2:
        return MakeColor(main, main, other);
    case 3:
        return MakeColor(main, main, main);
    case 4:
        return MakeColor(other, main, other);
    case 5:
        return MakeColor(other, main, main);
    case 6:
        return MakeColor(other, other, main);
    default:
        return clBlack;
    }
}
