#include "app/export/text_export.h"

#include "grid/cell_edi.h"
#include "grid/html_text.h"

std::string TableText(TCellEdi& grid) { return grid.oczka_to_txt(false, 0, 0, grid.Ilx(), grid.Ily()); }

std::string TableHtml(TCellEdi& grid, const std::string& title)
{
    std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n<title>";
    AppendHtmlEscaped(page, title);
    page += "</title>\r\n</head>\r\n<body>\r\n<h1>";
    AppendHtmlEscaped(page, title);
    page += "</h1>\r\n";
    grid.to_html(page, true, 0, true, false);
    page += "</body>\r\n</html>\r\n";
    return page;
}
