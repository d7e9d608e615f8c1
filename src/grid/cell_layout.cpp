#include "grid/cell_edi.h"

#include "grid/font_record.h"
#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <vector>

namespace {

// Layout records are read leniently: a record cut short leaves what it no
// longer reaches as it was. The grid is changed without its host, which
// hears of the new layout once, at the end.
class ReadScope {
public:
    ReadScope(TMerinOdczyt& stream, TCellEdi& grid)
        : stream_(stream), grid_(grid), lenient_(stream.Lenient()), host_(grid.Host())
    {
        stream_.SetLenient(true);
        grid_.SetHost(nullptr);
    }
    ~ReadScope()
    {
        stream_.SetLenient(lenient_);
        grid_.SetHost(host_);
        grid_.Relayout();
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    TMerinOdczyt& stream_;
    TCellEdi& grid_;
    bool lenient_;
    GridHost* host_;
};

bool ReadFlag(TMerinOdczyt& stream, bool& flag)
{
    std::uint8_t b = 0;
    if (!stream.Read(b))
        return false;
    flag = b != 0;
    return true;
}

void WriteFlag(TMerinZapis& stream, bool flag)
{
    stream.Write(static_cast<std::uint8_t>(flag ? 1 : 0));
}

void WriteInt(TMerinZapis& stream, int v)
{
    stream.Write(static_cast<std::int32_t>(v));
}

enum class SizesRead { Complete, Short, Damaged };

// Reads a count of columns (rows) and their sizes. A count outside what a
// grid can have marks the record damaged and changes nothing; sizes are
// applied as far as they were read.
template <class SetCount, class SetSize>
SizesRead ReadSizes(TMerinOdczyt& stream, SetCount setCount, SetSize setSize)
{
    std::int32_t count = 0;
    if (!stream.Read(count))
        return SizesRead::Short;
    if (count < 1 || count > TCellEdi::MaxIl + 1)
        return SizesRead::Damaged;
    setCount(std::max(count, 2));
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t size = 0;
        if (!stream.Read(size))
            return SizesRead::Short;
        setSize(i, size);
    }
    return SizesRead::Complete;
}

} // namespace

// ---- Writing ----

// The three layouts share their parts: the three fonts, the appearance
// fields from DefaultJust to TurboMyszRuchKolor (2005 and 2004), and the
// column and row counts with their sizes (all three).

void TCellEdi::WriteFonts(TMerinZapis& stream) const
{
    zapisz_font(stream, font_);
    zapisz_font(stream, fontInfo_);
    zapisz_font(stream, fontKursor_);
}

void TCellEdi::WriteAppearance(TMerinZapis& stream) const
{
    WriteInt(stream, defaultJust_);
    WriteInt(stream, defaultJustVert_);
    WriteInt(stream, defaultSzerIo_);
    WriteInt(stream, defaultWysIo_);
    WriteFlag(stream, ekstraKolorHorGrad_);
    WriteInt(stream, ekstraKolorZmiana_);
    WriteInt(stream, infoKolor_);
    WriteInt(stream, kursorKolor_);
    WriteInt(stream, oczkoKolor_);
    WriteInt(stream, turboMyszRuchKolor_);
}

void TCellEdi::WriteCountsAndSizes(TMerinZapis& stream) const
{
    WriteInt(stream, ColCount());
    for (int c = 0; c < ColCount(); ++c)
        WriteInt(stream, ColWidth(c));
    WriteInt(stream, RowCount());
    for (int r = 0; r < RowCount(); ++r)
        WriteInt(stream, RowHeight(r));
}

void TCellEdi::zapisz2005(TMerinZapis& stream, std::uint8_t marker) const
{
    stream.Write(marker);
    WriteFonts(stream);
    WriteAppearance(stream);
    WriteInt(stream, turboMyszDragKolor_);
    WriteFlag(stream, turboMyszRuch_);
    WriteInt(stream, FixedCols());
    WriteInt(stream, FixedRows());
    WriteCountsAndSizes(stream);
}

void TCellEdi::zapisz2004(TMerinZapis& stream) const
{
    WriteFonts(stream);
    stream.Write(static_cast<std::uint8_t>(1));
    WriteAppearance(stream);
    WriteFlag(stream, turboMyszRuch_);
    WriteCountsAndSizes(stream);
}

void TCellEdi::zapisz2002(TMerinZapis& stream) const
{
    zapisz_font(stream, font_, false);
    WriteInt(stream, defaultSzerIo_);
    WriteInt(stream, defaultWysIo_);
    WriteInt(stream, infoKolor_);
    WriteInt(stream, oczkoKolor_);
    WriteInt(stream, defaultJust_);
    WriteCountsAndSizes(stream);
}

// ---- Reading ----

bool TCellEdi::ReadFonts(TMerinOdczyt& stream)
{
    return odczytaj_font(stream, font_) && odczytaj_font(stream, fontInfo_) && odczytaj_font(stream, fontKursor_);
}

bool TCellEdi::ReadAppearance(TMerinOdczyt& stream)
{
    return stream.Read(defaultJust_) && stream.Read(defaultJustVert_) && stream.Read(defaultSzerIo_) &&
           stream.Read(defaultWysIo_) && ReadFlag(stream, ekstraKolorHorGrad_) && stream.Read(ekstraKolorZmiana_) &&
           stream.Read(infoKolor_) && stream.Read(kursorKolor_) && stream.Read(oczkoKolor_) &&
           stream.Read(turboMyszRuchKolor_);
}

// The column and row counts with their sizes, common to all layouts. True
// when both were read completely; `damaged` tells a bad count from a record
// cut short.
bool TCellEdi::ReadCountsAndSizes(TMerinOdczyt& stream, bool& damaged)
{
    SizesRead result = ReadSizes(
        stream, [this](int n) { SetColCount(n); }, [this](int c, int w) { SetColWidth(c, w); });
    if (result == SizesRead::Complete)
        result = ReadSizes(
            stream, [this](int n) { SetRowCount(n); }, [this](int r, int h) { SetRowHeight(r, h); });
    damaged = result == SizesRead::Damaged;
    return result == SizesRead::Complete;
}

bool TCellEdi::odczytaj2005(TMerinOdczyt& stream)
{
    ReadScope scope(stream, *this);
    std::uint8_t marker = 0;
    if (!stream.Read(marker) || !ReadFonts(stream))
        return false;
    std::int32_t fixedCols = FixedCols();
    std::int32_t fixedRows = FixedRows();
    const bool fields = ReadAppearance(stream) && stream.Read(turboMyszDragKolor_) &&
                        ReadFlag(stream, turboMyszRuch_) && stream.Read(fixedCols) && stream.Read(fixedRows);
    bool damaged = false;
    const bool complete = fields && ReadCountsAndSizes(stream, damaged);
    if (!damaged) {
        SetFixedCols(fixedCols);
        SetFixedRows(fixedRows);
    }
    return complete;
}

bool TCellEdi::odczytaj2004(TMerinOdczyt& stream)
{
    ReadScope scope(stream, *this);
    if (!ReadFonts(stream))
        return false;
    std::uint8_t spare = 0;
    bool damaged = false;
    return stream.Read(spare) && ReadAppearance(stream) && ReadFlag(stream, turboMyszRuch_) &&
           ReadCountsAndSizes(stream, damaged);
}

bool TCellEdi::odczytaj2002(TMerinOdczyt& stream)
{
    ReadScope scope(stream, *this);
    if (!odczytaj_font(stream, font_, false))
        return false;
    bool damaged = false;
    return stream.Read(defaultSzerIo_) && stream.Read(defaultWysIo_) && stream.Read(infoKolor_) &&
           stream.Read(oczkoKolor_) && stream.Read(defaultJust_) && ReadCountsAndSizes(stream, damaged);
}

bool TCellEdi::ReadLayout(TMerinOdczyt& stream)
{
    const int version = stream.Version();
    if (version <= 68)
        return odczytaj2002(stream);
    if (version <= 72)
        return odczytaj2004(stream);
    return odczytaj2005(stream);
}
