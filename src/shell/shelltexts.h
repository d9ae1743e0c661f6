#pragma once
// The user texts of the main window and the shell. Each text is written once, in the
// lowest floor whose users all include it, and marked for Qt's translation tools (context
// "shelltexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::shelltexts {

extern const QString Schermen;
extern const QString MaakNieuweStal;
extern const QString Stallen;
extern const QString StandardEmail;
extern const QString BewaarStalEnPaarden;
extern const QString ImporteerVoederlijst;
extern const QString ImporteerStal;
extern const QString Configuraties;
extern const QString BerekeningEnergieEiwit;
extern const QString ProxySettings;
extern const QString HerstelVoederdownload;
extern const QString RuimBeeldschermenOp;
extern const QString StarthelpScherm;
extern const QString ModelPaarden;
extern const QString BetreftHavrion;
extern const QString InformatieOmOpTeBeginnen;
extern const QString Normen;
extern const QString VerteringEnMetabolisme;

// The new-version notice's OK: the program ends for the download.
extern const QString HavrionWordtAfgesloten;
extern const QString DownloadNieuwsteVersie;
extern const QString NieuweStal;
extern const QString SluitHavrionAf;
extern const QString SluitVenster;
extern const QString BewaarDataOpenSchermen;
extern const QString VindEenPaard;
extern const QString ShopAdmin;
extern const QString KlikOpenSource;
extern const QString MijnPagina;
extern const QString Extra;
extern const QString Start;

// Version page.
extern const QString Versie;
extern const QString ProgrammaVersie;
extern const QString FeedServerCaption;

// Backup choice.
extern const QString BackupVanStalEnPaarden;

// New-version notice.
extern const QString NieuweVersieNuBeschikbaar;
extern const QString UVersie;
extern const QString KlikYesOmTeBeeindigen;
extern const QString KlikCancelOmVerderTeGaan;
extern const QString Ja;
extern const QString SelecteerStalBestand;
extern const QString StableFilter;
extern const QString InkluderenVanPaarden;
extern const QString BestaatAl;
extern const QString OfflineGeenServer;
extern const QString Havrion;
extern const QString Shop;
extern const QString Shopversion;
extern const QString StableNotFound;
extern const QString RemoveStables;
extern const QString StablesKept;

// A file dialog asked for in a shop while the staff are not there.
extern const QString GeenBestandenInDeWinkel;

// The texts of the main window's own commands.
extern const QString WiltUVerwijderen;
extern const QString OpenSourcePage;
extern const QString Betreft;
extern const QString ImporteerXmlStal;
extern const QString XmlStableFilter;

// The texts of the tree's popup menu and questions.
extern const QString Exporteer;
extern const QString ImporteerPaard;
extern const QString KopieVanPaard;
extern const QString Fout;
extern const QString SelecteerPaardBestand;
extern const QString HorseFilter;
extern const QString PaardNietGevonden;
// Written once with the horse texts, which need it too.
inline const QString &Toon = horsetexts::Toon;

}  // namespace havrion::shelltexts
