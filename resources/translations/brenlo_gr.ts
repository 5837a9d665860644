<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Απλά εργαλεία για βίντεο και μουσική</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Με επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Ακολουθήστε μας στα κοινωνικά δίκτυα</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Ακολουθήστε μας στα κοινωνικά δίκτυα:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Διαφημίσεις συνεργατών</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Αντιγραφή τίτλου</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Αντιγραφή URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Άνοιγμα στο πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ταξινόμηση κατά</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Αρχική σειρά</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Ημερομηνία μεταφόρτωσης</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Επανάληψη λήψης</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Επανάληψη λήψης μόνο των αποτυχημένων βίντεο</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Αφαίρεση όλων</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Επικόλληση URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Άνοιγμα φακέλου εξόδου</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Αποθήκευση τρέχουσας λίστας...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Επιλογή φιλτραρισμένων</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Επιλογή μη ληφθέντων</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Καμία επιλογή</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Αντιστροφή επιλογής</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Ενημέρωση προγράμματος</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Δεν είναι δυνατός ο έλεγχος της νέας έκδοσης. Η εφαρμογή θα κλείσει</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>αρχείο</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Το βίντεο δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Αυτό το βίντεο δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Τίτλος αρχείου</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Άνοιγμα βίντεο στο YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Λήψη ολόκληρου του καναλιού</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Γραμμή προόδου</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Γραμμή προόδου λήψης</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Εμφάνιση του ληφθέντος αρχείου στον φάκελο</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Αναπαραγωγή του ληφθέντος αρχείου</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Λήψη αρχείου</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Παύση στοιχείου</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Αφαίρεση στοιχείου</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Σφάλμα κατά τη λήψη του βίντεο</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Προεπιλεγμένη μορφή</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Λήψη ολόκληρης της λίστας</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Ορισμός προεπιλεγμένης μορφής</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Αδρανοποίηση</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Το σύστημα θα μεταβεί σε αδρανοποίηση σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Το σύστημα θα μεταβεί σε αναμονή σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Το σύστημα θα τερματιστεί σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Το σύστημα θα επανεκκινηθεί σε %1 δευτ.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Άγνωστη ενέργεια!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Επιθυμητή ποιότητα</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Ποιότητα βίντεο YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Αναζήτηση λήψεων</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Κλείσιμο παραθύρου λίστας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Περιμένετε λίγο όσο γίνεται λήψη της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Ενημέρωση:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Αντιγράψτε έναν σύνδεσμο %1 και επικολλήστε τον εδώ</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Επιλογή φακέλου εξόδου</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>υπάρχει ήδη στη λίστα. Να γίνει ξανά λήψη;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Αυτό το βίντεο ίσως ανήκει σε λίστα αναπαραγωγής. Θέλετε να δοκιμάσετε να κατεβάσετε ολόκληρη τη λίστα αναπαραγωγής;</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Δεν υπάρχει σύνδεσμος βίντεο για λήψη</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Αντιγράψτε τον σύνδεσμο του YouTube από το πρόγραμμα περιήγησης και πατήστε Επικόλληση</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Δεν υπάρχει έγκυρη διεύθυνση URL στο πρόχειρο:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Άνοιγμα λίστας</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Δεν υπάρχει βίντεο στη λίστα λήψεων</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Επικόλληση URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Λήψη URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Παρουσιάστηκε σφάλμα: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Η μονάδα δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου εξόδου</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Δεν ήταν δυνατή η λήψη πληροφοριών βίντεο</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Απαιτείται σύνδεση στο YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Το βίντεο δεν είναι διαθέσιμο</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Το βίντεο δεν είναι διαθέσιμο στη χώρα σας</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Το βίντεο δεν είναι πλέον διαθέσιμο</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Περιορισμένο περιεχόμενο. Επιβεβαιώστε την ηλικία σας στο πρόγραμμα περιήγησης.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Το πρωτόκολλο RTMP δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Μη υποστηριζόμενο URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Εσωτερικό σφάλμα</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Δεν ήταν δυνατή η επίλυση του διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Δεν ήταν δυνατή η επίλυση του ονόματος κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Το %1 δεν βρέθηκε. Επιλέξτε άλλον περιηγητή στις Επιλογές.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Δεν βρέθηκε περιηγητής με cookies. Επιλέξτε άλλη πηγή στις Επιλογές.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός πρόσβασης. Επικολλήστε ξανά το URL για να συνδεθείτε.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Οι τρέχουσες εργασίες καταλαμβάνουν περίπου %1·</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στη μονάδα προορισμού (%2) αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Αποεπιλέξτε ή αφαιρέστε ορισμένες λήψεις ή ελευθερώστε χώρο στη μονάδα προορισμού.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση των ρυθμίσεων στο %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Οι αλλαγές στις ρυθμίσεις θα χαθούν όταν κλείσει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Σφάλμα μετατροπής</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Μετατροπή σε</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Αρχική ποιότητα</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Ποιότητα Lame Insane 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Ποιότητα Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Τυπική ποιότητα</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Οικονομική (μικρότερο αρχείο)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Χωρίς απώλειες</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Υψηλή ποιότητα</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Μέγιστη ποιότητα (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s για παλαιότερες συσκευές</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Ηχητικό βιβλίο</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Ηχητικό βιβλίο (μικρό αρχείο)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Αλλαγή λογαριασμού %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Στείλτε το αρχείο &apos;_logs_to_send&apos; στην ομάδα υποστήριξης της Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Η έκδοσή σας είναι ενημερωμένη</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Η λήψη της ενημέρωσης ξεκινά σε </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Περιμένετε</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Η νέα έκδοση λήφθηκε. Θα εγκατασταθεί μετά την επανεκκίνηση</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ΣΦΑΛΜΑ: η λήψη απέτυχε!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Περιμένετε λίγα λεπτά μέχρι να ολοκληρωθεί η λήψη της ενημέρωσης.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας στο %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Μια νέα έκδοση είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Λήψη της νέας έκδοσης</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Δεν ήταν δυνατή η εγκατάσταση της ενημέρωσης.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Δεν ήταν δυνατή η εγκατάσταση της ενημέρωσης κατά το τελευταίο κλείσιμο του προγράμματος.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>Απέτυχε %n από %1 βίντεο</numerusform>
            <numerusform>Απέτυχαν %n από %1 βίντεο</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Ο διακομιστής μεσολάβησης απέρριψε το όνομα χρήστη ή τον κωδικό πρόσβασης. Ελέγξτε τα στις Επιλογές.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Επικόλληση URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Επικόλληση λίστας «Παρακολούθηση αργότερα»</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Άνοιγμα φακέλου εξόδου</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>support</source>
        <translation>υποστήριξη</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Η Veltrano στο Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Έλεγχος για ενημέρωση</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Περισσότερο δωρεάν λογισμικό</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχιση</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Παύση όλων</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Συνέχιση όλων</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Αφαίρεση όλων</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Ιστορικό...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Εκκαθάριση ιστορικού</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Ρύθμιση...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Τερματισμός υπολογιστή στο τέλος</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Αλλαγή προεπιλεγμένου φακέλου εξόδου...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Συλλογή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Άνοιγμα φακέλου εξόδου</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Άνοιγμα λίστας...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Αποθήκευση λίστας...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Αφαίρεση όλων</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Αναφορά καταγραφής</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Αλλαγή προεπιλεγμένου φακέλου εξόδου</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Οδηγίες χρήσης</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Λήψεις</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Μορφή ήχου εξόδου</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Επιλογή προρρύθμισης εξόδου</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Περιμένετε</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Γραμμή προόδου</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Τι νέο υπάρχει</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Κλείσιμο ενημέρωσης</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Περιοχή κύλισης</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Πεδίο απόθεσης URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Αποθέστε το URL εδώ</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>ή επικολλήστε το από το πρόχειρο</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Εντοπισμός της βέλτιστης ταχύτητας λήψης. Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Το όνομα αυτού του φακέλου περιέχει αλλαγή γραμμής. Επιλέξτε άλλον φάκελο.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Πώς βρίσκω διακομιστή μεσολάβησης;</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Αρχικός τίτλος YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Δείγμα</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Δημιουργός</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Πιο πρόσφατα cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>από</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>βίντεο</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>ελεύθερος χώρος</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Τίτλος αρχείου</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Επικόλληση URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Δείτε τον οδηγό βήμα προς βήμα</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Λίστα αναπαραγωγής</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>βίντεο</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Λίστα αναπαραγωγής</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Ελληνικά</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Πρακτικά εργαλεία για κάθε μέρα</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Η νέα έκδοση είναι εδώ!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Τι νέο υπάρχει</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Λήψη της νέας έκδοσης</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Υπενθύμιση αργότερα</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Προηγμένα</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Μέγιστα στοιχεία σε λίστα:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Προσαρμοστικός αλγόριθμος απόδοσης</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Αριθμός συνδέσεων:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Προεπιλεγμένη μορφή βίντεο:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Γλώσσα προγράμματος:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Αυτόματος έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Να επιτρέπεται η λήψη ροών βίντεο VP9 από το YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Αυτόματη επικόλληση URL από το πρόχειρο</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Φάκελος εξόδου</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Πάντα μετατροπή ήχου σε MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Μετατροπή βίντεο για μέγιστη συμβατότητα</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Παράλειψη λήψης αν το αρχείο υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Αποθήκευση μικρογραφιών βίντεο</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Διατήρηση των αρχικών αρχείων YouTube μετά τη μετατροπή</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Μέγ. μήκος ονόματος αρχείου:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Προσθήκη αρχείων σε νέα λίστα του iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Αντικατάσταση αν το αρχείο υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Δημιουργία νέου φακέλου για τη λίστα</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Δημιουργία λίστας M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Λήψη υποτίτλων</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Ρυθμίσεις μεσολάβησης του συστήματος</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Χειροκίνητη ρύθμιση μεσολάβησης</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Αριθμός συνδέσεων μέσω διακομιστή μεσολάβησης:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης συστήματος</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Όριο 3 νημάτων λήψης αν εντοπιστεί το AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Ενεργοποίηση ήχων</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Τερματισμός υπολογιστή στο τέλος</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Λήψη cookies από</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Πρόθεμα ονόματος:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Μορφή ονόματος</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Αρίθμηση</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Αρχικός τίτλος YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Ημερομηνία λήψης</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Ημερομηνία ανάρτησης</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Όνομα δημιουργού</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Πρότυπο ανάλυσης</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Επίθημα ονόματος:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Διαχωριστικό</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (κάτω παύλα)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (τελεία)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (κόμμα)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (παύλα)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (κενό)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Μορφή ημερομηνίας</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Ξεχωριστή αρίθμηση για κάθε λίστα</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Αντίστροφη αρίθμηση</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Αντικατάσταση ä, ö, ü με ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Αυτόματη αρίθμηση κομματιών</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Χρήση τίτλου YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Προσθήκη εξωφύλλου</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Τρέχον έτος ως ετικέτα Έτους</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Προεπιλεγμένο σχόλιο</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Αυτόματη συμπλήρωση ετικετών όπου γίνεται</translation>
    </message>
</context>
</TS>
