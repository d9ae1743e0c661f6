#pragma once
// The program shell's own user texts (menus, buttons, labels and messages of the main
// window, the splash and the small shell windows), in the program's language.

namespace havrion::shellwords {

// Main window menus.
inline constexpr const char *Bestand = "Bestand";
inline constexpr const char *Schermen = "Schermen";
inline constexpr const char *MaakNieuweStal = "Maak nieuwe stal";
inline constexpr const char *MaakNieuweVoerlijst = "Maak nieuwe voerlijst";
inline constexpr const char *Verwijder = "Verwijder";
inline constexpr const char *Stal = "Stal";
inline constexpr const char *Stallen = "Stallen";
inline constexpr const char *Paard = "Paard";
inline constexpr const char *PaardenSpace = "Paarden ";
inline constexpr const char *Email = "Email";
inline constexpr const char *StandardEmail = "Standard email";
inline constexpr const char *BackupData = "Backup data";
inline constexpr const char *Toon = "Toon";
inline constexpr const char *MappenVoorDocumenten = "Mappen voor Havrion documenten";
inline constexpr const char *BewaarStalEnPaarden = "Bewaar stal en paarden";
inline constexpr const char *Maak = "Maak";
inline constexpr const char *Nieuwe = "Nieuwe";
inline constexpr const char *Voedermix = "Voedermix";
inline constexpr const char *ImporteerVoederlijst = "Importeer voederlijst";
inline constexpr const char *UpdateVanInternet = "Update van internet";
inline constexpr const char *ImporteerStal = "Importeer een stal van bestand";
inline constexpr const char *Sluiten = "Sluiten";
inline constexpr const char *Configuraties = "Configuraties";
inline constexpr const char *Contacten = "Contacten";
inline constexpr const char *InformatieOver = "Informatie over";
inline constexpr const char *Bedrijf = "Bedrijf";
inline constexpr const char *UniversiteitSchool = "Universiteit/School";
inline constexpr const char *ConfigureerProgramma = "Configureer programma";
inline constexpr const char *BerekeningEnergieEiwit = "Berekening energie- en eiwitbehoefte";
inline constexpr const char *Nutrient = "Nütrient";
inline constexpr const char *BerekeningBehoefte = "Berekening van behoefte";
inline constexpr const char *EnergyProteinRules = "Energy/Protein rules";
inline constexpr const char *InformatieBehandeling = "Informatie van behandeling";
inline constexpr const char *Printerinstelling = "Printerinstelling";
inline constexpr const char *Diagnostiek = "Diagnostiek - Havrion opslaan plaatsen";
inline constexpr const char *ProxySettings = "Proxy";
inline constexpr const char *HavrionServer = "Havrion server";
inline constexpr const char *HerstelVoederdownload = "Herstel voederdownload";
inline constexpr const char *RuimBeeldschermenOp = "Ruim beeldschermen op";
inline constexpr const char *StarthelpScherm = "Starthelp scherm";
inline constexpr const char *ModelPaardenstal = "Model paardenstal";
inline constexpr const char *ModelPaarden = "Model-paarden";
inline constexpr const char *Help = "Help";
inline constexpr const char *BetreftHavrion = "Betreft Havrion";
inline constexpr const char *InformatieOmOpTeBeginnen = "Informatie om op te beginnen";
inline constexpr const char *Normen = "Normen";
inline constexpr const char *VerteringEnMetabolisme = "Vertering en metabolisme";
inline constexpr const char *OpenSource = "OpenSource";
inline constexpr const char *Voeders = "Voeders";
inline constexpr const char *Voederlijst = "Voederlijst";
inline constexpr const char *Download = "Download";
// A command whose window this version does not have yet says so instead of doing nothing.
inline constexpr const char *NogNietBeschikbaar = "Dit venster is nog niet beschikbaar in deze versie van Havrion.";
// The new-version notice's OK: the program ends for the download.
inline constexpr const char *HavrionWordtAfgesloten = "Havrion wordt nu afgesloten!";
inline constexpr const char *DownloadNieuwsteVersie = "Download en installeer de nieuwste versie van de website van Havrion.";
inline constexpr const char *ZetVoederupdateAan = "Zet voederupdate aan bij opstart Havrion (aanbevolen)";
inline constexpr const char *SnelleStart = "Snelle start: Zet voeder update uit bij opstart Havrion";

// Tool bar.
inline constexpr const char *NieuwPaard = "Nieuw paard";
inline constexpr const char *NieuweStal = "Nieuwe stal";
inline constexpr const char *SluitHavrionAf = "Sluit Havrion af";
inline constexpr const char *SluitVenster = "Sluit venster";
inline constexpr const char *BewaarDataOpenSchermen = "Bewaar data van alle open schermen";
inline constexpr const char *Zoeken = "Zoeken";
inline constexpr const char *VindEenPaard = "Vind een paard ";
inline constexpr const char *ShopAdmin = "Shop Admin";
inline constexpr const char *KlikOpenSource = "Klik om nieuwe OpenSource voederlijst te downloaden";
inline constexpr const char *MijnPagina = "Mijn pagina";
inline constexpr const char *Behoefte = "Behoefte";
inline constexpr const char *Extra = "Extra";

// Version page.
inline constexpr const char *Versie = "Versie";
inline constexpr const char *ProgrammaVersie = "Programma versie";
inline constexpr const char *RelevanteInformatie = "Relevante informatie - ";
inline constexpr const char *FeedServerCaption = "Havrion   *** FEEDS SERVER: ";

// Backup choice.
inline constexpr const char *BackupVanStalEnPaarden = "Backup van stal en paarden";
inline constexpr const char *Standaard = "Standaard";
inline constexpr const char *Directory = "Directory";
inline constexpr const char *GebruikerSelectie = "Gebruiker selectie";
inline constexpr const char *Annuleer = "Annuleer";

// New-version notice.
inline constexpr const char *NieuweVersieNuBeschikbaar = "Een nieuwe versie van Havrion is nu beschikbaar";
inline constexpr const char *UVersie = "U versie";
inline constexpr const char *KlikYesOmTeBeeindigen =
    "Klik op \"Yes\" om deze Havrion-sessie beëindigen. Vervolgens installeer de nieuwste versie";
inline constexpr const char *KlikCancelOmVerderTeGaan = "Klik op \"Cancel\" om verder te gaan met Havrion";
inline constexpr const char *Ja = "Ja ";

// Splash.
inline constexpr const char *Start = "Start";

}  // namespace havrion::shellwords
