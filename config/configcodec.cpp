/*
 * Translates between the configuration model and the registers
 * ConfigFirstRegister..ConfigLastRegister in three outside forms: a byte image, the writer's
 * register/value list and the file text. decodeImage walks every register in order and reads each
 * as a big-endian byte pair. Free registers are skipped, curve registers go into the sender curve
 * tables, a coded register goes through its codec, and any other register goes to each row that
 * carries it. encodeRegister is the reverse for one register, and writerList and fileText call it
 * register by register. loadFileText first turns the file text into an image and then reuses
 * decodeImage, so a loaded file and a read decode the same way.
 */
#include "config/configcodec.h"

#include "common/numbers.h"
#include "config/curvecells.h"
#include "config/labelnames.h"
#include "config/registercodecs.h"
#include "config/registers.h"

namespace rdx::codec {

namespace {

// The sender-type list whose index decides whether a curve block decodes or
// is zeroed (the auxiliary block follows the fuel level list).
Param curveTestList(CurveId table)
{
    // Fuel and Aux both break out to the fuel level list returned below, so the auxiliary curve
    // block is zeroed or decoded by Edit_BA1In_Combo.
    switch (table) {
    case CurveId::Temp:
        return Param::Edit_TemIn_Combo;
    case CurveId::Oil:
        return Param::Edit_OilIn_Combo;
    case CurveId::Fuel:
    case CurveId::Aux:
        break;
    }
    return Param::Edit_BA1In_Combo;
}

void decodeCurve(ConfigModel &model, const CurveCell &cell, quint16 v)
{
    SenderCurveTable &t = model.curves()[cell.table];
    // The list's current index decides, as left by registers decoded earlier in this pass. Index 0
    // stores "0" in the cell; any other index decodes the register, including -1 for no selection.
    const bool used = model.value(curveTestList(cell.table)) != 0;
    if (cell.resistance)
        t.setOhms(cell.point, 1, used ? registerToOhms(v) : QStringLiteral("0"));
    else
        t.setValue(cell.point, 1, used ? registerToValue(v) : QStringLiteral("0"));
}

// Reads back column 1 of the same point that decodeCurve writes.
qint64 encodeCurve(const ConfigModel &model, const CurveCell &cell)
{
    const SenderCurveTable &t = model.curves()[cell.table];
    return cell.resistance ? ohmsToRegister(t.ohms(cell.point, 1)) : valueToRegister(t.value(cell.point, 1));
}

// When textToInt32 refuses the box's text, value is left as it was and false is returned. That
// failure is how writerList and fileText come to fail.
bool textBoxNumber(const ConfigModel &model, Param box, qint64 &value)
{
    qint32 n = 0;
    if (!textToInt32(model.text(box), n))
        return false;
    value = n;
    return true;
}

} // namespace

// An image shorter than ConfigImageSize - 2 is padded with zero bytes, so the registers it lacks
// decode as 0.
void decodeImage(ConfigModel &model, const QByteArray &image)
{
    QByteArray img = image;
    if (img.size() < ConfigImageSize - 2)
        img.append(QByteArray(ConfigImageSize - 2 - img.size(), '\0'));
    bool curvesTouched = false;
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
        const int at = imageIndex(reg);
        // High byte first: the bytes 0x01 0x2C give 300.
        const quint16 v = quint16(quint8(img.at(at)) * 256 + quint8(img.at(at + 1)));
        if (isFreeRegister(reg))
            continue;
        if (const std::optional<CurveCell> cell = curveCell(reg)) {
            decodeCurve(model, *cell, v);
            curvesTouched = true;
            continue;
        }
        // A coded register is decoded as a whole by its first row's codec; its other rows are not
        // visited.
        const QList<const ParamDef *> rows = paramsForRegister(reg);
        if (rows.first()->codec != RegisterCodec::None) {
            decodeCodedRegister(model, rows.first()->codec, v);
            continue;
        }
        // Every row except the EncodeOnly ones receives the same value. Numbers above 32767 are
        // skipped for non-text controls, which keep their state.
        for (const ParamDef *row : rows) {
            if (row->role == RegRole::EncodeOnly)
                continue;
            if (row->enc == Encoding::Text)
                model.setText(row->id, QString::number(v));
            else if (v <= 32767)
                model.setValue(row->id, v); // refused when outside the control's range
        }
    }
    // curvesChanged is raised once for the whole image, not once per cell.
    if (curvesTouched)
        model.announceCurvesEdited();
}

// value is zeroed first, so a free register succeeds with 0. A register outside the configuration
// range gives false.
bool encodeRegister(const ConfigModel &model, int reg, qint64 &value)
{
    value = 0;
    if (!isConfigRegister(reg))
        return false;
    if (isFreeRegister(reg))
        return true;
    if (const std::optional<CurveCell> cell = curveCell(reg)) {
        value = encodeCurve(model, *cell);
        return true;
    }
    const QList<const ParamDef *> rows = paramsForRegister(reg);
    if (rows.first()->codec != RegisterCodec::None)
        return encodeCodedRegister(model, rows.first()->codec, value);
    // Only the first row that is not DecodeOnly is encoded. A register whose rows are all
    // DecodeOnly gives false.
    for (const ParamDef *row : rows) {
        if (row->role == RegRole::DecodeOnly)
            continue;
        if (row->enc == Encoding::Text)
            return textBoxNumber(model, row->id, value);
        // For a list with no selection this is -1.
        value = model.value(row->id);
        return true;
    }
    return false;
}

// Depends only on the register table and accessLevel, never on a model.
QList<int> writerRegisters(int accessLevel)
{
    QList<int> out;
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
        if (isFreeRegister(reg))
            continue;
        const QList<const ParamDef *> rows = paramsForRegister(reg);
        // The module type is never sent; the top levels clear it.
        if (!rows.isEmpty() && rows.first()->codec == RegisterCodec::ModuleType && accessLevel < 4)
            continue;
        out.append(reg);
    }
    return out;
}

bool writerList(const ConfigModel &model, int accessLevel, QList<ConfigModel::RegisterValue> &out)
{
    out.clear();
    for (const int reg : writerRegisters(accessLevel)) {
        const QList<const ParamDef *> rows = paramsForRegister(reg);
        if (!rows.isEmpty() && rows.first()->codec == RegisterCodec::ModuleType) {
            // From level 4 on, the module type register is listed, but it is always sent as 0
            // whatever the model holds.
            out.append({reg, 0});
            continue;
        }
        qint64 v = 0;
        if (!encodeRegister(model, reg, v))
            return false;
        out.append({reg, v});
    }
    return true;
}

// The text is a 10-character header followed by one zero-padded five-digit field per register,
// free ones included (as 00000); 300 becomes "00300". On failure text is left as it was.
bool fileText(const ConfigModel &model, QString &text)
{
    QString t = QStringLiteral("RDX4500000");
    t.reserve(10 + 5 * ConfigRegisterCount);
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
        qint64 v = 0;
        // A value that does not fit a register would shift every later field.
        if (!encodeRegister(model, reg, v) || v < 0 || v > 65535)
            return false;
        t += QStringLiteral("%1").arg(v, 5, 10, QLatin1Char('0'));
    }
    text = t;
    return true;
}

ConfigModel::LoadResult loadFileText(ConfigModel &model, const QString &configVal, const QString &fileName)
{
    if (!configVal.startsWith(QLatin1String("RDX45000")))
        return ConfigModel::LoadResult::WrongFile;
    // Every field is checked before anything changes: a refused file leaves
    // the editor and "File loaded" as they were.
    QByteArray image(ConfigImageSize, '\0');
    for (int k = 0; k < ConfigRegisterCount; ++k) {
        // The field must lie within -0.5..65535.5 before rounding. Half-even rounding takes -0.5
        // to 0 and 65535.5 to 65536, which the next check refuses.
        const double x = leadingNumber(configVal.mid(10 + 5 * k, 5));
        if (!(x > -0.5 - 1e-9 && x < 65535.5 + 1e-9))
            return ConfigModel::LoadResult::FieldOutOfRange;
        const qint64 n = roundHalfEven(x);
        if (n < 0 || n > 65535)
            return ConfigModel::LoadResult::FieldOutOfRange;
        // 300 is stored as 1 and 44.
        image[imageIndex(ConfigFirstRegister + k)] = char(n / 256);
        image[imageIndex(ConfigFirstRegister + k) + 1] = char(n % 256);
    }
    // The label changes only after every field has passed. The image is already ConfigImageSize
    // bytes, so decodeImage pads nothing.
    model.setLabelText(labels::FileLoad, fileName);
    decodeImage(model, image);
    return ConfigModel::LoadResult::Decoded;
}

} // namespace rdx::codec
