/*
 * Holds the installer's texts in one constant table and builds the finished string for a message.
 * A call to inst_text turns the language offset of install_context into an inst_lang, which picks
 * the column, while the inst_msg picks the row; inst_text_in then copies the text and puts the
 * arguments in. Both enums serve directly as indexes, so a new message needs its enumerator and
 * its row at the same position, and a new language needs a column in the same place as its
 * enumerator. Nothing is cached or changed here, and each call returns a string of its own.
 */
#include "installer/messages.h"

#include <array>

#include "installer/context.h"

namespace {

// Row per message in the order of inst_msg; columns English, German, French, Spanish, Italian;
// nullptr = the English form.
constexpr std::array<std::array<const char*, 5>, static_cast<size_t>(inst_msg::count_)> kTexts = {{
    // could_not_open
    {{"Could not open %s",
     "%s konnte nicht ge\xF6" "ffnet werden",
     "Impossible d'ouvrir %s",
     nullptr,
     nullptr}},
    // reboot
    {{"You need to reboot your computer in order to do the installation properly",
     "Sie m\xFCssen Ihren Computer neu starten, um die Installation ordnungsgem\xE4\xDF durchf\xFChren zu k\xF6nnen",
     "Vous devez red\xE9marrer votre ordinateur pour effectuer correctement l'installation",
     nullptr,
     nullptr}},
    // no_space
    {{"Not enough free space on the harddisk that you have specified to install on.",
     "Auf der angegebenen Festplatte ist nicht gen\xFCgend freier Speicherplatz f\xFCr die Installation.",
     "Il n'y a pas assez d'espace libre sur le disque dur indiqu\xE9 pour l'installation.",
     "No hay suficiente espacio libre en el disco duro que ha indicado para la instalaci\xF3n.",
     "Spazio libero insufficiente sul disco rigido indicato per l'installazione."}},
    // not_on_system
    {{"%s can not be installed on %s",
     "%s kann nicht unter %s installiert werden.",
     "%s ne peut pas \xEAtre install\xE9 sous %s",
     nullptr,
     nullptr}},
    // administrator
    {{"You need to be logged on as Administrator in order to install %s. If you are so press OK otherwise press cancel to abort installation.",
     "Sie m\xFCssen als Administrator angemeldet sein um %s zu k\xF6nnen. Wenn dies der Fall ist OK dr\xFC" "cken, andernfalls 'Abbrechen' um die Installation zu stoppen.",
     "Vous devez \xEAtre connect\xE9 en tant qu'administrateur pour installer %s. Si c'est le cas, appuyez sur OK, sinon appuyez sur Annuler pour arr\xEAter l'installation.",
     nullptr,
     nullptr}},
    // not_installed
    {{"The Application is not properly installed.  Please re-run setup at a later time to install the Application properly.",
     "Die Anwendung ist nicht vollst\xE4ndig installiert.  Bitte f\xFChren Sie Setup sp\xE4ter noch einmal aus, um die Anwendung vollst\xE4ndig zu installieren.",
     "L'application n'est pas correctement install\xE9" "e.  Veuillez relancer le programme d'installation plus tard pour installer correctement l'application.",
     "La aplicaci\xF3n no est\xE1 instalada correctamente.  Vuelva a ejecutar el programa de instalaci\xF3n m\xE1s tarde para instalar la aplicaci\xF3n correctamente.",
     "L'applicazione non \xE8 installata correttamente.  Eseguire di nuovo il programma di installazione pi\xF9 tardi per installare correttamente l'applicazione."}},
    // finish
    {{"The installation is complete.\n\nThank you for selecting Tamlund.\n\nYou are now ready to run the application.",
     "Die Installation ist abgeschlossen.\n\nVielen Dank, dass Sie sich f\xFCr Tamlund entschieden haben.\n\nSie k\xF6nnen die Anwendung jetzt starten.",
     "L'installation est termin\xE9" "e.\n\nMerci d'avoir choisi Tamlund.\n\nVous pouvez maintenant lancer l'application.",
     "La instalaci\xF3n ha terminado.\n\nGracias por elegir Tamlund.\n\nYa puede ejecutar la aplicaci\xF3n.",
     "L'installazione \xE8 completa.\n\nGrazie per aver scelto Tamlund.\n\nApplicazione in corso."}},
    // cannot_create_path
    {{"Can not Create Path: %s",
     "Pfad kann nicht angelegt werden: %s",
     "Impossible de cr\xE9" "er le chemin : %s",
     nullptr,
     nullptr}},
    // insert_disk
    {{"Please insert disk %s",
     "Bitte legen Sie Diskette %s ein",
     "Veuillez ins\xE9rer la disquette %s",
     "Inserte el disco %s",
     "Inserire il disco %s"}},
    // invalid_path
    {{"The specified path is not a valid pathname on this computer!",
     "Der angegebene Pfad ist auf diesem Computer kein g\xFCltiger Pfadname!",
     "Le chemin indiqu\xE9 n'est pas un nom de chemin valide sur cet ordinateur !",
     "\xA1La v\xED" "a de datos indicada no es un nombre de v\xED" "a v\xE1lido en este ordenador!",
     "Il percorso indicato non \xE8 un nome di percorso valido su questo computer!"}},
    // max_chars
    {{"Please enter no more than %s characters.",
     nullptr,
     nullptr,
     nullptr,
     nullptr}},
    // progman_status
    {{"Calling Program Manager to create new group and icon for the application.",
     "Der Programm-Manager wird aufgerufen, um eine neue Gruppe und ein Symbol f\xFCr die Anwendung anzulegen.",
     "Appel du Gestionnaire de programmes pour cr\xE9" "er un nouveau groupe et une ic\xF4ne pour l'application.",
     "Llamando al Administrador de programas para crear un grupo nuevo y un icono para la aplicaci\xF3n.",
     "Chiamata al Program Manager per creare un nuovo gruppo e un'icona per l'applicazione."}},
    // all_done
    {{"All done...",
     "Fertig...",
     "Termin\xE9...",
     "Terminado...",
     "Finito..."}},
    // append_failed
    {{"The command: Append %s failed",
     nullptr,
     nullptr,
     nullptr,
     nullptr}},
    // uninst_failed
    {{"The uninstall list %s could not be written",
     nullptr,
     nullptr,
     nullptr,
     nullptr}},
    // welcome_page
    {{"Welcome to the Tamlund Setup Program. This program will install %s on your computer.\n\nIt is strongly recommended that you exit all other Windows programs and restart Windows before running this Setup Program.\n\nBy installing this software you agree to the terms of the software licence agreement. Your local Tamlund representative will supply a copy of the agreement on request.\n\nWarning: this software is protected by copyright law. Unauthorized reproduction, distribution or use of it, or of any part of it, is punishable by law.",
     "Willkommen beim Tamlund Setup-Programm. Dieses Programm installiert %s auf Ihrem Computer.\n\nEs wird dringend empfohlen, alle anderen Windows-Programme zu beenden und Windows neu zu starten, bevor Sie dieses Setup-Programm ausf\xFChren.\n\nDiese Software ist urheberrechtlich gesch\xFCtzt. Unerlaubte Vervielf\xE4ltigung, Verbreitung oder Nutzung ist strafbar.",
     "Bienvenue dans le programme d'installation Tamlund. Ce programme va installer %s sur votre ordinateur.\n\nIl est vivement conseill\xE9 de quitter tous les autres programmes Windows et de red\xE9marrer Windows avant de lancer ce programme d'installation.\n\nCe logiciel est prot\xE9g\xE9 par le droit d'auteur. Toute reproduction, diffusion ou utilisation non autoris\xE9" "e est punissable.",
     "Bienvenido al programa de instalaci\xF3n de Tamlund. Este programa instalar\xE1 %s en su ordenador.\n\nSe recomienda encarecidamente salir de todos los dem\xE1s programas de Windows y reiniciar Windows antes de ejecutar este programa de instalaci\xF3n.\n\nEste software est\xE1 protegido por la ley de derechos de autor. La reproducci\xF3n, distribuci\xF3n o utilizaci\xF3n no autorizada es punible.",
     "Benvenuti nel programma di installazione Tamlund. Questo programma installer\xE0 %s sul vostro computer.\n\nSi raccomanda vivamente di chiudere tutti gli altri programmi Windows e di riavviare Windows prima di eseguire questo programma di installazione.\n\nQuesto software \xE8 protetto dalla legge sul diritto d'autore. La riproduzione, distribuzione o l'uso non autorizzati sono punibili."}},
    // directory_page
    {{"Setup will install %s in the following directory.\n\nTo install in this directory, click next.\n\nTo install in a different directory, enter the name of the directory in the input box.\n\nYou can choose not to install by clicking Cancel to exit setup.",
     "Setup installiert %s in das folgende Verzeichnis.\n\nUm in dieses Verzeichnis zu installieren, klicken Sie auf Weiter.\n\nUm in ein anderes Verzeichnis zu installieren, geben Sie dessen Namen in das Eingabefeld ein.\n\nSie k\xF6nnen die Installation abbrechen, indem Sie auf Abbrechen klicken.",
     "Le programme d'installation va installer %s dans le r\xE9pertoire suivant.\n\nPour installer dans ce r\xE9pertoire, cliquez sur Suivant.\n\nPour installer dans un autre r\xE9pertoire, entrez son nom dans la zone de saisie.\n\nVous pouvez renoncer \xE0 l'installation en cliquant sur Annuler.",
     "El programa de instalaci\xF3n instalar\xE1 %s en el directorio siguiente.\n\nPara instalar en este directorio, pulse Seguir.\n\nPara instalar en otro directorio, escriba su nombre en el campo de entrada.\n\nPuede renunciar a la instalaci\xF3n pulsando Cancelar.",
     "Il programma di installazione installer\xE0 %s nella directory seguente.\n\nPer installare in questa directory, premere Avanti.\n\nPer installare in un'altra directory, scriverne il nome nel campo di immissione.\n\n\xC8 possibile rinunciare all'installazione premendo Annulla."}},
    // group_page
    {{"Setup will add program icons to the Program Group listed below.\nYou may type a new name, or select one from the list.\nClick \"Next>\" to start the installation.",
     "Setup f\xFCgt die Programmsymbole der unten angegebenen Programmgruppe hinzu.\nSie k\xF6nnen einen neuen Namen eingeben oder einen aus der Liste w\xE4hlen.\nKlicken Sie auf \"Weiter>\", um die Installation zu starten.",
     "Le programme d'installation va ajouter les ic\xF4nes au groupe de programmes ci-dessous.\nVous pouvez entrer un nouveau nom ou en choisir un dans la liste.\nCliquez sur \"Suivant>\" pour commencer l'installation.",
     "El programa de instalaci\xF3n a\xF1" "adir\xE1 los iconos al grupo de programas indicado abajo.\nPuede escribir un nombre nuevo o elegir uno de la lista.\nPulse \"Seguir>\" para empezar la instalaci\xF3n.",
     "Il programma di installazione aggiunger\xE0 le icone al gruppo di programmi indicato sotto.\n\xC8 possibile scrivere un nome nuovo o sceglierne uno dall'elenco.\nPremere \"Avanti>\" per iniziare l'installazione."}},
    // wizard_caption
    {{"Tamlund Setup",
     nullptr,
     nullptr,
     nullptr,
     nullptr}},
    // label_destination
    {{"Destination Directory",
     "Zielverzeichnis",
     "R\xE9pertoire destinataire",
     "Directorio de destino",
     "Directory di destinazione"}},
    // label_back
    {{"< Back",
     "< Zur\xFC" "ck",
     "< Pr\xE9" "c\xE9" "dent",
     "< Volver",
     "< Indietro"}},
    // label_cancel
    {{"Cancel",
     "Abbrechen",
     "Annuler",
     "Cancelar",
     "Annulla"}},
    // label_next
    {{"Next >",
     "Weiter >",
     "Suivant >",
     "Seguir >",
     "Avanti >"}},
    // label_browse
    {{"Browse...",
     "Bl\xE4ttern...",
     "Survol...",
     "Navegar...",
     "Foglia..."}},
    // label_group
    {{"Program Group:",
     "Programmgruppe:",
     "Groupe de Programmes",
     "Grupo de Programas:",
     "Gruppo programmi:"}},
    // label_existing
    {{"Exsisting Groups:",
     "Vorhandene Gruppen:",
     "Groupes existants",
     "Grupos existentes:",
     "Gruppi esistenti:"}},
    // copy_missing
    {{"Error occurred while attempting to copy file.  Could not locate file:%s",
     "Beim Kopieren einer Datei ist ein Fehler aufgetreten.  Die Datei wurde nicht gefunden: %s",
     "Une erreur s'est produite lors de la copie d'un fichier.  Fichier introuvable : %s",
     "Se ha producido un error al copiar un archivo.  No se encuentra el archivo: %s",
     "Errore durante la copia di un file.  Impossibile trovare il file: %s"}},
    // append_missing
    {{"Error occurred while attempting to copy file.  Could not locate file:%s",
     "Fehler beim Anh\xE4ngen einer Datei.  Die Datei wurde nicht gefunden: %s",
     "Erreur lors de l'ajout d'un fichier.  Fichier introuvable : %s",
     "Error al a\xF1" "adir un archivo.  No se encuentra el archivo: %s",
     "Errore durante l'aggiunta di un file.  Impossibile trovare il file: %s"}},
    // diff_lang
    {{"%s exsists already but with a differnt language - Do you want to overwrite it?",
     "%s ist bereits in einer anderen Sprache vorhanden - Wollen Sie die Datei \xFC" "berschreiben?",
     "%s existe d\xE9j\xE0 dans une autre langue - Voulez-vous le remplacer ?",
     "%s ya existe en otro idioma - \xBF" "Desea sobrescribirlo?",
     "%s esiste gi\xE0 in un'altra lingua - Sovrascriverlo?"}},
    // read_only
    {{"%s is read only - Cannot overwrite",
     "%s ist schreibgesch\xFCtzt - \xDC" "berschreiben nicht m\xF6glich",
     "%s est en lecture seule - Remplacement impossible",
     "%s es de s\xF3lo lectura - No se puede sobrescribir",
     "%s \xE8 di sola lettura - Impossibile sovrascrivere"}},
    // corrupted
    {{"%s: (compressed file) is corrupted",
     "%s: (komprimierte Datei) ist besch\xE4" "digt",
     "%s : (fichier compress\xE9) est endommag\xE9",
     "%s: (archivo comprimido) est\xE1 da\xF1" "ado",
     "%s: (file compresso) \xE8 danneggiato"}},
    // in_use
    {{"%s is in use. Please close all applications and re-attempt Setup.",
     "%s wird gerade benutzt. Bitte schlie\xDF" "en Sie alle Anwendungen und starten Sie Setup erneut.",
     "%s est en cours d'utilisation. Veuillez fermer toutes les applications et relancer l'installation.",
     "%s est\xE1 en uso. Cierre todas las aplicaciones y vuelva a ejecutar la instalaci\xF3n.",
     "%s \xE8 in uso. Chiudere tutte le applicazioni e ripetere l'installazione."}},
    // copy_failed
    {{"%s could not be installed (result %s)",
     nullptr,
     nullptr,
     nullptr,
     nullptr}},
}};

}  // namespace

// Matches exact values only, without rounding: 10000 gives french, but 10001 gives english. The
// result is one of the five enumerators for whatever offset comes in, so inst_text cannot index
// past the columns of a row.
inst_lang inst_lang_of(uint16_t language_offset) {
    // The offsets run in the order of the enumerators, 5000 apart, so the offset divided by 5000
    // is the column in kTexts: 15000 / 5000 is 3, the Spanish one. A further language needs a case
    // here too, or its offset falls through to English.
    switch (language_offset) {
        case 5000: return inst_lang::german;
        case 10000: return inst_lang::french;
        case 15000: return inst_lang::spanish;
        case 20000: return inst_lang::italian;
        // Takes 0, the offset of English itself, together with unknown values such as 25000. The
        // caller gets no sign that an offset was not recognised; the texts simply appear in
        // English.
        default: return inst_lang::english;
    }
}

// Works without install_context, so a caller can ask for a fixed language whatever the script has
// chosen. The views a and b are read only during the call and copied into the result, so they may
// point to temporaries. Arguments go in by position: in not_on_system the first is the product and
// the second the system, and a translation has to keep that order, because there is no way to
// number the places.
std::string inst_text_in(inst_lang lang, inst_msg id, std::string_view a, std::string_view b) {
    // There is no range check. The table has exactly count_ rows, so count_ itself, which is only
    // the number of messages, would index one past the end and must not be passed as an id.
    const auto& row = kTexts[static_cast<size_t>(id)];
    // The choice is made for each message on its own, so one window can mix languages: in French,
    // max_chars has nullptr and comes out in English, while label_cancel gives "Annuler". Column 0
    // is the last resort and is not tested, so every row needs an English text. An empty string is
    // not nullptr and would be shown as it is, without falling back.
    const char* text = row[static_cast<size_t>(lang)] ? row[static_cast<size_t>(lang)] : row[0];
    // Bytes are copied as they are, with no conversion. The result is cp1252 throughout only when
    // the arguments are cp1252 too; a UTF-8 path with accents would leave two encodings in one
    // string.
    std::string out;
    std::string_view args[2] = {a, b};
    // Index of the next argument to put in, and so also the count of those already used.
    int next = 0;
    // The walk ends at the terminating zero, so looking at p[1] below is within the text even when
    // '%' is its last character: p[1] is then the zero.
    for (const char* p = text; *p; ++p) {
        // Only the pair "%s" is special. A '%' before another character is copied like any other,
        // and "%%" stays two characters, unlike in printf. Once both arguments are used, a third
        // "%s" would remain in the text as written.
        if (p[0] == '%' && p[1] == 's' && next < 2) {
            // An argument left at its default is empty, so its "%s" disappears from the text. The
            // inserted characters are not scanned again, since p walks the table's text and not
            // out; a path that itself contains "%s" therefore arrives unchanged. For copy_failed
            // with "C:\A.DLL" and "8", the result is "C:\A.DLL could not be installed (result 8)".
            out += args[next++];
            // Steps over the '%', and the loop's own ++p over the 's'. Without this line the 's'
            // would be copied behind the argument.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Reads the offset afresh on each call, so a change of language shows from the next text on, while
// strings fetched earlier keep the old one. A window that stays open over such a change has to
// fetch its texts again.
std::string inst_text(inst_msg id, std::string_view a, std::string_view b) {
    // Unused arguments are passed on as empty views, which do no harm for a text without "%s",
    // such as all_done: the loop never reaches for them.
    return inst_text_in(inst_lang_of(install_context.language_offset), id, a, b);
}
