/*
 * Supplies the texts and names that depend on the interface language, all chosen by one small
 * integer code. Two constant tables, one for toolbar buttons and one for menu items, hold a row
 * per control and a column per language. LanguageCaptions checks the code, runs both tables
 * through appendColumn and returns the chosen column as a flat list, leaving out controls with no
 * caption there. No widget is touched here; applying the list is up to the caller. The code
 * doubles as the column index, so the codes, the column order and the accepted range have to
 * change together.
 */
#include "editor/menu_languages.h"

#include <array>

namespace vmk {

// Starts as an empty QString. helpFileName() only returns a name and does not store it here, so a
// change of language leaves this variable as it was until something assigns it.
QString gHelpFile;

namespace {

// A row of the caption table: the control and its caption in each language,
// columns by language code (English, French, Spanish, German, Italian,
// Portuguese). nullptr: the language has no caption for the control, which then
// keeps the one it shows. "" is a caption too: it blanks the control.
struct CaptionRow {
    // Handed on exactly as written, so case, underscores and a bracketed index are part of the
    // name: "mnu_SectionsChoice(4)" and "mnu_SectionsChoice(6)" are two different controls. Keep
    // it plain ASCII, because appendColumn converts it as Latin-1 and not as UTF-8 like the
    // captions.
    const char* control;
    // True when control is a toolbar key, false when it is a menu item's object name. It is copied
    // into each result entry, because both tables end up in one list and the name alone would not
    // tell a reader of that list where to look.
    bool toolbarKey;
    // Indexed directly by language code, with no offset, so every row must keep the same column
    // order. A seventh text does not compile, but a row with too few does: the columns left over
    // become nullptr and count as "no caption". A text left out in the middle is worse, as it
    // moves the later ones one language to the left. Write kNone to hold the place. An ampersand
    // in a menu caption marks the Qt mnemonic and is part of the text.
    std::array<const char*, 6> text;
};

// A null pointer and not an empty string, so that "leave the control alone" and "show no text"
// stay two different instructions. In the toolbar table the French column of "Tree" is the first
// kind and the French column of "Save" is the second.
constexpr const char* kNone = nullptr;

// Toolbar buttons, by key.
const CaptionRow kToolbarRows[] = {
    {"Quit", true, {"Exit", "Quitter", "Salir", "Beenden", "Esci", "Sair"}},
    {"New", true, {"New", "Nouveau", "Nuevo", "Neu", "Nuovo", "Novo"}},
    {"Open", true, {"Open", "Ouvrir", "Abrir", "Öffnen", "Apri", "Abrir"}},
    {"Save", true, {"Save", "", "Guardar", "", "Salva", "Salvar"}},
    {"BGL", true, {"Compile", "Générer", "Compilar", "Kompilieren", "Compila", "Compilar"}},
    {"Launch", true, {"Run", "Exécuter", "FS", "FS", "Esegui", "Executar"}},
    {"ZoomIn", true, {"+ Zoom", "+ Zoom", "+ Zoom", "+ Zoom", "+ Zoom", "+ Zoom"}},
    {"ZoomOut", true, {"- Zoom", "- Zoom", "- Zoom", "- Zoom", "- Zoom", "- Zoom"}},
    {"Center", true, {"Center", "Center", "Centrar", "Zentrieren", "Centra", "Centrar"}},
    {"Measure", true, {"Ruler", "Ruler", "Regla", "Lineal", "Righello", "Régua"}},
    {"Tree", true, {"Objects", kNone, kNone, kNone, kNone, kNone}},
    {"Undo", true, {"Rotate", "Rotate", "Girar", "Drehen", "Ruota", "Rodar"}},
    {"Redo", true, {"Rotate", "Rotate", "Girar", "Drehen", "Ruota", "Rodar"}},
    {"Cut", true, {"Cut", "Couper", "Cortar", "Ausschneiden", "Taglia", "Cortar"}},
    {"Copy", true, {"Copy", "Copier", "Copiar", "Kopieren", "Copia", "Copiar"}},
    {"Paste", true, {"Paste", "Coller", "Pegar", "Einfügen", "Incolla", "Colar"}},
    {"T", true, {"Taxi", "Taxi", "Taxi", "Taxi", "Taxi", "Taxi"}},
    {"INS", true, {"INS", "INS", "INS", "INS", "INS", "INS"}},
    {"xF11", true, {"F11", "F11", "F11", "F11", "F11", "F11"}},
    {"xF12", true, {"F12", "F12", "F12", "F12", "F12", "F12"}},
    {"Help", true, {"Help", "", "Ayuda", "Hilfe", "Aiuto", "Ajuda"}},
};

// Menu items, by object name.
const CaptionRow kMenuRows[] = {
    // File
    {"mnuFile", false, {"&File", "&Fichier", "&Archivo", "&Datei", "&File", "&Arquivo"}},
    {"mnuFileNew", false, {"&New", "&Nouveau", "&Nuevo", "&Neu", "&Nuovo", "&Novo"}},
    {"mnuFileOpen", false, {"&Open", "&Ouvrir", "&Abrir", "Ö&ffnen", "&Apri", "&Abrir"}},
    {"mnuFileSave",
     false,
     {"&Save", "&Enregistrer", "&Guardar", "&Speichern", "&Salva", "&Salvar"}},
    {"mnuFileSaveAs",
     false,
     {"Save &As", "Enregistrer &sous", "Guardar &como", "Speichern &unter", "Salva &con nome",
      "Salvar &como"}},
    {"mnuFileClose", false, {"&Close", "&Fermer", "&Cerrar", "S&chließen", "&Chiudi", "&Fechar"}},
    {"mnuImportXML",
     false,
     {"Import XML Source Code File", "Importer fichier source XML", kNone,
      "XML Quellcode Datei importieren", "Importa file sorgente XML",
      "Importar arquivo fonte XML"}},
    {"mnuImportBGL",
     false,
     {"Import BGL File...", "Importer fichier BGL...", kNone, "BGL Datei importieren...",
      "Importa file BGL...", "Importar arquivo BGL..."}},
    {"mnuFileGenerateXML",
     false,
     {"Generate XML Source Code from Vellumark", kNone, kNone, kNone,
      "Genera codice sorgente XML da Vellumark", kNone}},
    {"mnuFileGenerateBGL",
     false,
     {"&Compile XML to Generate BGL", "&Générer BGL", "&Compilar XML a BGL",
      "XML zu BGL &kompilieren", "&Compila XML in BGL", "&Compilar XML para BGL"}},
    {"mnuFileCopyBGL",
     false,
     {"Install &BGL(s) to FS", "&Copier BGL vers FS", "&Instalar BGL en FS",
      "&BGL in FS installieren", "Installa &BGL in FS", "&Instalar BGL no FS"}},
    {"mnuFileFullCompile",
     false,
     {"Generate, Compile and Install Scenery", kNone, kNone, kNone,
      "Genera, compila e installa scenario", kNone}},
    {"mnuFileLaunchFS",
     false,
     {"Execute &FS", "E&xécuter FS", "E&jecutar FS", "&FS starten", "Esegui &FS", "E&xecutar FS"}},
    {"mnuFilePackageSource",
     false,
     {"Package  Source Files for Storage ", "Archiver les fichiers source",
      "Empaquetar archivos fuente", "Quelldateien zur Aufbewahrung packen",
      "Archivia file sorgente", kNone}},
    {"mnuFilePackageScenery",
     false,
     {"Package Scenery for Distribution", "Empaqueter la scène pour distribution",
      "Empaquetar escenario para distribución", "Szenerie zur Verteilung packen",
      "Impacchetta scenario per la distribuzione", kNone}},
    {"mnuFileMapEdit",
     false,
     {"Edit Background Map", "Editer fond de carte", "Editar mapa de fondo",
      "Hintergrund Karte bearbeiten", "Modifica mappa di fondo", "Editar Imagem de Fundo"}},
    {"mnuFileImportBackground",
     false,
     {"&Import Background Map", "&Importer fond de carte", "&Importar mapa de fondo",
      "&Importiere Hintergrund Karte", "&Importa mappa di fondo", "&Importar Imagem de Fundo"}},
    {"mnuFilePrintSetup",
     false,
     {"P&rint Setup", kNone, kNone, "Drucker&einrichtung", "&Imposta stampante", kNone}},
    {"mnuFilePrintMap",
     false,
     {"&Print Map", kNone, kNone, "Karte &drucken", "Stam&pa mappa", kNone}},
    {"mnuFileExit", false, {"E&xit", "&Quitter", "&Salir", "&Beenden", "&Esci", "&Sair"}},
    // Edit
    {"mnuEdit", false, {"&Edit", "&Edition", "&Edición", "&Bearbeiten", "&Modifica", "&Editar"}},
    {"mnuEditCut", false, {"&Cut", "&Couper", "&Cortar", "&Ausschneiden", "&Taglia", "&Cortar"}},
    {"mnuEditCopy", false, {"C&opy", "C&opier", "C&opiar", "&Kopieren", "C&opia", "C&opiar"}},
    {"mnuEditPaste", false, {"&Paste", "Co&ller", "&Pegar", "&Einfügen", "&Incolla", "Co&lar"}},
    {"mnuEditShiftRotate",
     false,
     {"Scenery Shift and Rotate", "Décaler et pivoter la scène", "Desplazar y girar escenario",
      "Szenerie verschieben und drehen", "Sposta e ruota scenario", kNone}},
    {"mnuEditPreferences",
     false,
     {"Preferences", "Préférences", "Preferencias", "Einstellungen", "Preferenze", "Preferências"}},
    // View
    {"mnuView", false, {"&View", "View", "&Ver", "&Ansicht", "&Visualizza", "&Ver"}},
    {"mnuViewObjectTree", false, {"Object tree...", kNone, kNone, kNone, kNone, kNone}},
    {"mnuViewToolbox", false, {"Toolbox", kNone, kNone, kNone, kNone, kNone}},
    {"mnuViewXML",
     false,
     {"Source Code...", "Code source...", "Código fuente...", "Quellcode...", "Codice sorgente...",
      "Código fonte..."}},
    {"mnuViewCOMPILELog",
     false,
     {"Compilation Log", "Journal de compilation", "Registro de compilación",
      "Kompilierungsprotokoll", "Registro di compilazione", "Registo de compilação"}},
    {"mnuOptionsFileList",
     false,
     {"&Scenery Distribution Files List", "Liste des fichiers de &distribution",
      "Lista de archivos de &distribución", "Liste der &Verteilungsdateien",
      "Elenco file di &distribuzione", "Lista de arquivos de &distribuição"}},
    {"mnuOptionsSourceFileList",
     false,
     {"Scenery Source Files List", "Liste des fichiers source", "Lista de archivos fuente",
      "Liste der Quelldateien", "Elenco file sorgente", "Lista de arquivos fonte"}},
    {"mnuViewSceneryCFG",
     false,
     {"FS Scenery.CFG File", "Fichier Scenery.CFG de FS", "Archivo Scenery.CFG de FS",
      "FS Scenery.CFG Datei", "File Scenery.CFG di FS", "Arquivo Scenery.CFG do FS"}},
    // Sections
    {"mnu_Sections",
     false,
     {"&Sections", "&Sections", "&Secciones", "&Abschnitte", "&Sezioni", "&Secções"}},
    {"mnu_SectionsChoice(1)",
     false,
     {"Source Code &includes", "&Inclusions XML", "&Inclusiones de código", "Quellcode &Includes",
      "&Inclusioni codice", "&Inclusões de código"}},
    {"mnu_SectionsChoice(2)",
     false,
     {"&Exclude and Flatten Areas", "&Exclusion BGL", "Áreas de &exclusión y nivelación",
      "&Ausschluss- und Planierflächen", "Aree di &esclusione e livellamento",
      "Áreas de &exclusão e nivelamento"}},
    {"mnu_SectionsChoice(4)",
     false,
     {"Edit S&elected object", "Edition &Objet sélectionné", "Editar &objeto seleccionado",
      "&Gewähltes Objekt bearbeiten", "Modifica &oggetto selezionato",
      "Editar &objeto selecionado"}},
    {"mnu_SectionsChoice(6)",
     false,
     {"&Polygon", "&Polygone", "&Polígono", "&Polygon", "&Poligono", "&Polígono"}},
    {"mnu_SectionsChoice(7)",
     false,
     {"&Taxi", "&Taxi", "&Rodaje", "&Rollweg", "&Rullaggio", "&Táxi"}},
    {"mnu_SectionsChoice(8)",
     false,
     {"&Building", "&Bâtiment", "&Edificio", "&Gebäude", "&Edificio", "&Edifício"}},
    {"mnu_SectionsChoice(9)",
     false,
     {"Scenery &Objects", "&Objets 3D", "&Objetos 3D", "&3D Objekte", "&Oggetti 3D",
      "&Objetos 3D"}},
    {"mnu_SectionsChoice(10)",
     false,
     {"R&unway", "&Piste", "&Pista", "&Landebahn", "&Pista", "&Pista"}},
    {"mnu_SectionsChoice(11)",
     false,
     {"&Fuel Area", "Zone de &carburant", "Área de &combustible", "&Tankbereich",
      "Area &carburante", "Área de &combustível"}},
    {"mnu_SectionsChoice(12)",
     false,
     {"&Dynamic Object", "Objet &dynamique", "Objeto &dinámico", "&Dynamisches Objekt",
      "Oggetto &dinamico", "Objeto &dinâmico"}},
    {"mnu_SectionsChoice(13)",
     false,
     {"&Initial Position", "Position &initiale", "Posición &inicial", "&Startposition",
      "Posizione &iniziale", "Posição &inicial"}},
    {"mnu_SectionsChoice(14)", false, {"&ATIS", "&ATIS", "&ATIS", "&ATIS", "&ATIS", "&ATIS"}},
    {"mnu_SectionsChoice(15)", false, {"&VOR", "&VOR", "&VOR", "&VOR", "&VOR", "&VOR"}},
    {"mnu_SectionsChoice(16)", false, {"&NDB", "&NDB", "&NDB", "&NDB", "&NDB", "&NDB"}},
    {"mnu_SectionsChoice(17)",
     false,
     {"Background Map", "Fond de carte", "Mapa de fondo", "Hintergrund Karte", "Mappa di fondo",
      "Imagem de Fundo"}},
    // Options
    {"mnuOptions", false, {"Options", "Options", "&Opciones", "&Optionen", "&Opzioni", kNone}},
    {"mnuLanguage", false, {"&Language", "&Langage", "&Idioma", "&Sprache", "&Lingua", "&Idioma"}},
    {"mnuLanguageEnglish",
     false,
     {"&English", "&Anglais", "&Inglés", "&Englisch", "&Inglese", "&Inglês"}},
    {"mnuLanguagefrench",
     false,
     {"&Francais", "&Français", "&Francés", "&Französisch", "&Francese", "&Francês"}},
    {"mnuLanguageGerman",
     false,
     {"&German", "&Allemand", "&Alemán", "&Deutsch", "&Tedesco", "&Alemão"}},
    {"mnuLanguageSpanish",
     false,
     {"E&spanol", "E&spagnol", "E&spañol", "&Spanisch", "&Spagnolo", "E&spanhol"}},
    {"mnuOptionsPreferences",
     false,
     {"Preferences", "Préférences", "Preferencias", "Einstellungen", "Preferenze", "Preferências"}},
    {"mnuOptionPrefDisplay",
     false,
     {kNone, kNone, kNone, kNone, "Opzioni di visualizzazione", kNone}},
    {"mnuOptionPrefCompile", false, {kNone, kNone, kNone, kNone, "Opzioni di compilazione", kNone}},
    {"mnuOptionPrefDirectory", false, {kNone, kNone, kNone, kNone, "Cartelle", kNone}},
    // Tools
    {"mnuTools", false, {"&Tools", "O&utils", kNone, "&Werkzeuge", "&Strumenti", "&Ferramentas"}},
    {"mnuToolsTextureView",
     false,
     {"&Texture Viewer", "Visionneuse de &textures", kNone, "&Texturbetrachter",
      "Visualizzatore &texture", "Visualizador de &texturas"}},
    {"mnuToolsBMPViewer",
     false,
     {"BMP2000 Texture Tool", kNone, kNone, kNone, "Strumento texture BMP2000", kNone}},
    {"mnuToolBGLTest",
     false,
     {"BGL File Test Utility", kNone, kNone, kNone, "Utilità di test file BGL", kNone}},
    {"mnuToolsTextEdit",
     false,
     {"T&ext Editor", "&Editeur de texte", kNone, "T&exteditor", "&Editor di testo",
      "&Editor de texto"}},
    {"mnuToolsCalc",
     false,
     {"Calculator", "Calculatrice", kNone, "Rechner", "Calcolatrice", "Calculadora"}},
    // Help
    {"mnuHelp", false, {"&Help", "?", "A&yuda", "&Hilfe", "&Aiuto", "A&juda"}},
    {"mnuHelpContents",
     false,
     {"&Contents ", "&Index ", "&Contenido ", "&Inhalt ", "&Sommario ", "&Conteúdo "}},
    {"mnuHelpTutorial",
     false,
     {"&Tutorial", "&Didacticiel", kNone, "&Anleitung", "&Esercitazione", "&Tutorial"}},
    {"mnuHelpXMLCommands",
     false,
     {"XML Commands Reference", kNone, kNone, kNone, "Riferimento comandi XML", kNone}},
    {"mnuHelpTroubleshooting",
     false,
     {"T&roubleshooting", "&Dépannage", kNone, "&Fehlerbehebung", "&Risoluzione problemi",
      "&Resolução de problemas"}},
    {"mnuHelpKeys",
     false,
     {"&Hot Keys", "&Raccourcis clavier", kNone, "&Tastenkürzel", "&Tasti rapidi",
      "&Teclas de atalho"}},
    {"mnuHelpSearch",
     false,
     {"&Search For Help On...", "&Rechercher de l'aide sur...", kNone, "&Hilfe suchen zu...",
      "&Cerca nella guida...", "&Procurar ajuda sobre..."}},
    {"mnuHelpHowTo",
     false,
     {"H&ow To Use Help", "&Utiliser l'aide", kNone, "&Verwendung der Hilfe",
      "C&ome usare la guida", "C&omo usar a ajuda"}},
    {"mnuLink", false, {"&Links...", kNone, kNone, kNone, "&Collegamenti...", kNone}},
    {"mnuHelpAbout",
     false,
     {"&About Vellumark", "A &propos", "&Acerca de Vellumark", "&Über Vellumark",
      "&Informazioni su Vellumark", "&Sobre o Vellumark"}},
    // The context menu
    {"mnuCreateEdit",
     false,
     {"Edit &Selected Object", "Editer l'objet &sélectionné", "Editar objeto &seleccionado",
      "&Gewähltes Objekt bearbeiten", "Modifica oggetto &selezionato",
      "Editar objeto &selecionado"}},
    {"mnuCreateEdit2",
     false,
     {"Edit &Selected Object", "Editer l'objet &sélectionné", "Editar objeto &seleccionado",
      "&Gewähltes Objekt bearbeiten", "Modifica oggetto &selezionato",
      "Editar objeto &selecionado"}},
    {"mnuCreateSelectPolygon",
     false,
     {"Select Entire Polygon", kNone, kNone, kNone, "Seleziona l'intero poligono", kNone}},
    {"mnuCreateDelete",
     false,
     {"Delete Object", "Couper Objet", "Borrar objeto", "Objekt löschen", "Elimina oggetto",
      "Apagar objeto"}},
    {"mnuCreateCopy",
     false,
     {"Copy Object", "Copier Objet", "Copiar objeto", "Objekt kopieren", "Copia oggetto",
      "Copiar objeto"}},
    {"mnuCreatePaste",
     false,
     {"Paste Object Here...", "Coller Objet ici...", "Pegar objeto aquí...",
      "Objekt hier einfügen...", "Incolla oggetto qui...", "Colar objeto aqui..."}},
    {"mnuCreateCenterHere",
     false,
     {"Center Display Here...", kNone, kNone, kNone, "Centra la vista qui...", kNone}},
    {"mnuCreateMeasure", false, {"Measure...", kNone, kNone, kNone, "Misura...", kNone}},
    {"mnuCreateBackgroundMap",
     false,
     {"Create Background Map...", "Créer fond de carte...", "Crear mapa de fondo...",
      "Hintergrund Karte erstellen...", "Crea mappa di fondo...", "Criar Imagem de Fundo..."}},
    {"mnuCreatePoly",
     false,
     {"Create &Polygon", "Nouveau &Polygone", "Crear &polígono", "&Polygon erstellen",
      "Crea &poligono", "Criar &polígono"}},
    {"mnuCreateRoute",
     false,
     {"Create &Route", "Nouvelle &Route", "Crear &ruta", "&Route erstellen", "Crea pe&rcorso",
      "Criar &rota"}},
    {"mnuCreateTaxi",
     false,
     {"Create &Taxiway", "Nouveau &Taxiway", "Crear calle de &rodaje", "&Rollweg erstellen",
      "Crea via di &rullaggio", "Criar &taxiway"}},
    {"mnuCreateBuilding",
     false,
     {"Create &Building", "Nouveau &Bâtiment", "Crear &edificio", "&Gebäude erstellen",
      "Crea &edificio", "Criar &edifício"}},
    {"mnuCreate3D",
     false,
     {"Create &3D Object", "Nouvel Objet &3D", "Crear objeto &3D", "&3D Objekt erstellen",
      "Crea oggetto &3D", "Criar objeto &3D"}},
    {"mnuCreateLine",
     false,
     {kNone, "Nouveau Ligne", "Crear línea de objetos", "Objektlinie erstellen",
      "Crea linea di oggetti", "Criar linha de objetos"}},
    {"mnuCreateRunway",
     false,
     {"Create &Runway", "Nouvelle &Piste", "Crear &pista", "&Landebahn erstellen", "Crea &pista",
      "Criar &pista"}},
    {"mnuCreateFuel",
     false,
     {"Create &Fuel Area", "Nouvelle zone &carburant", "Crear área de &combustible",
      "&Tankbereich erstellen", "Crea area &carburante", "Criar área de &combustível"}},
    {"mnuCreateDynamic",
     false,
     {"Create &Dynamic Object", "Nouvel objet &dynamique", "Crear objeto &dinámico",
      "&Dynamisches Objekt erstellen", "Crea oggetto &dinamico", "Criar objeto &dinâmico"}},
    {"mnuCreateLocation",
     false,
     {"Create &Position", "Nouvelle &Position", "Crear &posición", "&Position erstellen",
      "Crea &posizione", "Criar &posição"}},
    {"mnuCreateATIS",
     false,
     {"Create &ATIS", "Nouvel &ATIS", "Crear &ATIS", "&ATIS erstellen", "Crea &ATIS",
      "Criar &ATIS"}},
    {"mnuCreateVOR",
     false,
     {"Create &VOR", "Nouveau &VOR", "Crear &VOR", "&VOR erstellen", "Crea &VOR", "Criar &VOR"}},
    {"mnuCreateNDB",
     false,
     {"Create &NDB", "Nouveau &NDB", "Crear &NDB", "&NDB erstellen", "Crea &NDB", "Criar &NDB"}},
    {"mnuCreateFlatten",
     false,
     {"Create &Flatten Area", kNone, kNone, kNone, "Crea area di &livellamento", kNone}},
};

// Adds one language's column of a table to the end of out, in row order, and keeps what out
// already holds. Taking the table as a reference to an array lets the compiler deduce N, so a new
// row needs no count changed anywhere; a plain pointer would lose the length and the loop below
// would not compile. The language is not checked here: the caller must have passed it through
// isMenuLanguage first.
template <size_t N>
void appendColumn(QList<LanguageCaption>& out, const CaptionRow (&rows)[N], int16_t language) {
    for (const CaptionRow& row : rows) {
        // For the row "New", code 3 picks "Neu". std::array's operator[] does no range check, and
        // a negative code would turn into a huge index in the cast, which is why LanguageCaptions
        // turns such codes away before calling. The pointer refers to a string literal, so there
        // is nothing to free.
        const char* text = row.text[static_cast<size_t>(language)];
        // Compares the pointer, not the characters: "" has an address and passes, so its empty
        // caption reaches the list. Without the test a missing caption would become an empty
        // QString too, and the two cases could no longer be told apart. The captions are decoded
        // as UTF-8, since they hold letters such as "Ö" and "ß" that take more than one byte
        // there; this file therefore has to stay saved as UTF-8.
        if (text != kNone)
            out.push_back(
                {row.toolbarKey, QString::fromLatin1(row.control), QString::fromUtf8(text)});
    }
}

} // namespace

// The one gate in front of the table lookup, also used by helpFileName. Both ends are included,
// and the test only works while the codes are consecutive with English lowest and Portuguese
// highest. To add a language, give it the next code, move the upper bound here, widen
// CaptionRow::text and add a case to languageMenuItem. Moving the bound without widening the array
// would let the lookup read past its end.
bool isMenuLanguage(int16_t language) {
    return language >= kLanguageEnglish && language <= kLanguagePortuguese;
}

// Builds a fresh list on each call; nothing is cached. The result holds only the captions the
// language has, so its length differs by language: the 21 toolbar rows give 21 entries in English
// but 20 in each other language, where "Tree" has no text. A caller that applies just this list
// leaves the omitted controls with the caption they had before, which may come from the language
// shown previously.
QList<LanguageCaption> LanguageCaptions(int16_t language) {
    QList<LanguageCaption> out;
    // An unknown code gives an empty list, which asks for no change at all, and does not fall back
    // to English. The test has to come before the appendColumn calls, which index with the code
    // unchecked.
    if (!isMenuLanguage(language))
        return out;
    // Toolbar entries come first, then menu entries, each in table order. The flag in each entry
    // tells the two groups apart, so nobody needs to know where the first group ends.
    appendColumn(out, kToolbarRows, language);
    appendColumn(out, kMenuRows, language);
    return out;
}

// Maps a language code to the object name of the menu item that stands for it. The switch names
// each constant, so unlike the caption tables it does not depend on the codes' numeric values or
// order. A new language needs its own case, otherwise it ends in the default branch.
QString languageMenuItem(int16_t language) {
    switch (language) {
    case kLanguageEnglish:
        return QStringLiteral("mnuLanguageEnglish");
    // The lower-case f is deliberate to keep: the menu table's row for this item is spelled the
    // same way, and both have to name one object.
    case kLanguageFrench:
        return QStringLiteral("mnuLanguagefrench");
    case kLanguageSpanish:
        return QStringLiteral("mnuLanguageSpanish");
    case kLanguageGerman:
        return QStringLiteral("mnuLanguageGerman");
    case kLanguageItalian:
        return QStringLiteral("mnuLanguageItalian");
    case kLanguagePortuguese:
        return QStringLiteral("mnuLanguagePortugese");
    // An unknown code gives a null QString, so callers should test for an empty name before
    // searching for an item with it.
    default:
        return {};
    }
}

// Picks the help file by language and returns a bare file name without any folder, so joining it
// to a path is left to the caller.
QString helpFileName(int16_t language) {
    // Tested first, because the choice below treats everything that is not French alike and would
    // give an unknown code the general file name.
    if (!isMenuLanguage(language))
        return {};
    // Only French has a file of its own. The other five languages share the second name, so German
    // and Spanish, for example, both get "zelbo_e.hlp" although their menus are translated.
    return language == kLanguageFrench ? QStringLiteral("zelbo_f.hlp")
                                       : QStringLiteral("zelbo_e.hlp");
}

} // namespace vmk
