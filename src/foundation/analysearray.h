#pragma once
// TAnalyseArray: the per-nutrient values of a feed analysis, a requirement, a ration
// result and the like, indexed by the old analysis index (oldanalysesupport.h).

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include "foundation/componenttext.h"
#include "foundation/oldanalysesupport.h"

namespace havrion {

class TAnalyseArray : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TAnalyseArray")
public:
    // A new array holds two zeros (indices 0 and 1).
    Q_INVOKABLE explicit TAnalyseArray(QObject *owner = nullptr);

    // A new array under the owner with the same values at the same indices.
    TAnalyseArray *Autokopier(QObject *owner) const;

    int count() const { return int(m_values.size()); }
    // The values in index order; there are no holes.
    const QList<double> &Liste() const { return m_values; }
    double GetNull() const { return 0.0; }
    // The value, or 0 for an index outside the array (the array does not grow).
    double GetAnalyse(int index) const;
    // Grows the array with zeros up to the index and stores the value. A negative index
    // throws std::out_of_range and stores nothing.
    void SetAnalyse(int index, double value);

    // The array alone as a component text file (only its header: it streams no values).
    Outcome WriteToFile(const QString &fileName) const;
    Outcome LoadFromFile(const QString &fileName);

    // One value a line (CR LF), FloatToFixedPadded(10, 3) in the user's decimal separator.
    void WriteAnalyser(QIODevice &stream) const;
    QByteArray WriteAnalyser() const;
    // Line i (from 0) is stored at index i: the first "," becomes ".", leading blanks
    // are skipped and the number at the start of the line is taken (0 when there is none).
    void ReadAnalyser(QIODevice &stream);
    void ReadAnalyser(const QByteArray &bytes);

private:
    QList<double> m_values;
};

// Registers the array's class for the component text form.
void registerAnalyseArrayClasses();

}  // namespace havrion
