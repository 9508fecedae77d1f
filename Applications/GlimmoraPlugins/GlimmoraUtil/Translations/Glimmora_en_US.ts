<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Exception</name>
    <message>
        <source>Target area beyond the frame</source>
        <translation>Check the crop frame borders</translation>
    </message>
    <message>
        <source>Source image too small</source>
        <translation>The image is too small to make a selection.</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Your computer does not have enough free memory to process this image. Try resizing the image and applying the changes to the smaller copy or closing other programs you are not using.</translation>
    </message>
    <message>
        <source>Not enough memory for filter</source>
        <translation>Your computer does not have enough free memory to process this image. Try resizing the image and applying the changes to the smaller copy or closing other programs you are not using.</translation>
    </message>
    <message>
        <source>Please select an object or area.</source>
        <translation>Please select an object or area.</translation>
    </message>
    <message>
        <source>The selected area is too large to erase.</source>
        <translation>The selected area is too large to erase.</translation>
    </message>
    <message>
        <source>The selection has wrong size.</source>
        <translation>The selection size is too small. Please select a larger object or area.</translation>
    </message>
    <message>
        <source>The folder containing temporary data is unavailable.
Please restart the program.</source>
        <translation>The temporary folder is unavailable or running out of space. We highly recommend to select a different folder for temporary files.
 
Would you like to open the settings?</translation>
    </message>
    <message>
        <source>Your computer doesn&apos;t have enough free memory to delete this object. Try the following:

 * Use a smaller selection size
 * Use lower variation
 * Resize the picture and try deleting the object on
 * Close programs you aren&apos;t using to free more memory.</source>
        <translation>Your computer doesn&apos;t have enough free memory to delete this object. Try the following:&lt;ul&gt;&lt;li&gt;Use a smaller selection size,&lt;/li&gt;&lt;li&gt;Use lower variation,&lt;/li&gt;&lt;li&gt;Resize the picture and try deleting the object on the smaller copy,&lt;/li&gt;&lt;li&gt;Close programs you aren&apos;t using to free more memory.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Crop settings incomplete.</source>
        <translation>Type in any number starting from 1</translation>
    </message>
    <message>
        <source>Crop selection out of range.</source>
        <translation>Crop selection is out of range.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not open the file &apos;%1&apos;.&lt;/b&gt;&lt;br&gt;The image is corrupted or in an unsupported file format.</source>
        <translation>&lt;b&gt;Could not open the file &apos;%1&apos;.&lt;/b&gt;&lt;br&gt;This file type might be unsupported or the file might be damaged.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>&lt;b&gt;You do not have permission to edit this file or the file is open in another program. &lt;/b&gt;&lt;br&gt;To save a copy of this file, click &lt;b&gt;Save As&lt;/b&gt; and change the file name or the destination path.</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>&lt;b&gt;Not enough disk space to save the photo.&lt;/b&gt;&lt;br&gt;Free more disk space and try again, or choose a different disk drive for saving.</translation>
    </message>
    <message>
        <source>Unable to write file to folder %1 Check available disk space.</source>
        <translation>There is not enough disk space, or you do not have permission to edit files in this folder: %1.</translation>
    </message>
    <message>
        <source>Could not upload the image &apos;%1&apos;. Please try again. If this error persists, save the image and open it manually.</source>
        <translation>Could not upload the image. Please try again. If this error persists, save the image and open it manually.</translation>
    </message>
    <message>
        <source>No internet connection. Check it and try again.</source>
        <translation>Could not upload the image. Please try again. If this error persists, save the image and open it manually.</translation>
    </message>
    <message>
        <source>The time has expired while downloading the image &apos;%1&apos;.</source>
        <translation>Could not upload the image. Please try again. If this error persists, save the image and open it manually.</translation>
    </message>
    <message>
        <source>Image size is too small to apply the effect</source>
        <translation>The image is too small to apply this effect.</translation>
    </message>
    <message>
        <source>Unlucky selection, try another</source>
        <translation>Could not erase the object. Try selecting a slightly different area.</translation>
    </message>
    <message>
        <source>Downloadable resource file not found. Check your internet connection, restart program and try again</source>
        <translation>&lt;b&gt;Cannot download resources&lt;/b&gt;&lt;br&gt;&lt;br&gt;Cannot download the resources needed for the auto horizon leveling. Please check your Internet connection, restart the program and try again.</translation>
    </message>
    <message>
        <source>Downloadable resource file corrupted. Check your internet connection, restart program and try again</source>
        <translation>The resource file needed for this feature to work has been corrupted.
Please check your Internet connection, restart the program, and try again.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>An unknown error has occurred.</translation>
    </message>
    <message>
        <source>An error has occurred. Please download the new version of the program.</source>
        <translation>An unknown error has occurred. Please try downloading the latest version of Orvane Pixmender from the Orvane website.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Location</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Format unknown</source>
        <translation>Unknown format</translation>
    </message>
    <message>
        <source>s</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Camera maker</source>
        <translation>Camera manufacturer</translation>
    </message>
    <message>
        <source>F number</source>
        <translation>F-number</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Shutter speed</translation>
    </message>
    <message>
        <source>Scene capture</source>
        <translation>Scene type</translation>
    </message>
    <message>
        <source>Resulution unit</source>
        <translation>Resolution unit</translation>
    </message>
    <message>
        <source>Yes, did not fire</source>
        <translation>Flash, did not fire</translation>
    </message>
    <message>
        <source>Yes, compulsory</source>
        <translation>Flash, compulsory</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light not detected</source>
        <translation>Flash, compulsory, return light not detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, return light detected</source>
        <translation>Flash, compulsory, return light detected</translation>
    </message>
    <message>
        <source>No, compulsory</source>
        <translation>No flash, compulsory</translation>
    </message>
    <message>
        <source>No, did not fire, return light not detected</source>
        <translation>No flash, did not fire, return light not detected</translation>
    </message>
    <message>
        <source>No, auto</source>
        <translation>No flash, auto</translation>
    </message>
    <message>
        <source>Yes, auto</source>
        <translation>Flash, auto</translation>
    </message>
    <message>
        <source>Yes, auto, return light not detected</source>
        <translation>Flash, auto, return light not detected</translation>
    </message>
    <message>
        <source>Yes, auto, return light detected</source>
        <translation>Flash, auto, return light detected</translation>
    </message>
    <message>
        <source>No, no flash function</source>
        <translation>No flash, no flash function</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction</source>
        <translation>Flash, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light not detected</source>
        <translation>Flash, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, red-eye reduction, return light detected</source>
        <translation>Flash, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction</source>
        <translation>Flash, compulsory, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light not detected</source>
        <translation>Flash, compulsory, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, compulsory, red-eye reduction, return light detected</source>
        <translation>Flash, compulsory, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source>No, red-eye reduction</source>
        <translation>No flash, red-eye reduction</translation>
    </message>
    <message>
        <source>No, auto, red-eye reduction</source>
        <translation>No flash, auto, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction</source>
        <translation>Flash, auto, red-eye reduction</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light not detected</source>
        <translation>Flash, auto, red-eye reduction, return light not detected</translation>
    </message>
    <message>
        <source>Yes, auto, red-eye reduction, return light detected</source>
        <translation>Flash, auto, red-eye reduction, return light detected</translation>
    </message>
    <message>
        <source>Rotated 180 degrees</source>
        <translation>Rotated 180°</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 90 degrees</source>
        <translation>Flipped vertically and rotated by 90°</translation>
    </message>
    <message>
        <source>Rotated 270 degrees</source>
        <translation>Rotated by 270°</translation>
    </message>
    <message>
        <source>Flipped vertically and rotated 270 degrees</source>
        <translation>Flipped vertically and rotated by 270°</translation>
    </message>
    <message>
        <source>Rotated 90 degrees</source>
        <translation>Rotated by 90°</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>Orvane::Glimmora::StartPageWidget</name>
    <message>
        <source>Drag &amp; Drop
your image here</source>
        <translation>Drag and drop your photos here&lt;br&gt;or click</translation>
    </message>
    <message>
        <source>Drag &amp; Drop your images or folders here or press the button</source>
        <translation>Drag and drop your photos or folders here&lt;br&gt;or click</translation>
    </message>
    <message>
        <source>Choose file to upload</source>
        <translation>Open photo</translation>
    </message>
    <message>
        <source>Choose files or folders</source>
        <translation>Open Files or Folders</translation>
    </message>
</context>
<context>
    <name>Orvane::Glimmora::ClickableTextImageLabel</name>
    <message>
        <source>Is this your first time?</source>
        <translation>Want to take a look around?</translation>
    </message>
    <message>
        <source>Try our amazing demo photo!</source>
        <translation>Use our sample photo</translation>
    </message>
</context>
<context>
    <name>editor.toolBarTop</name>
    <message>
        <source>Assistant</source>
        <translation>All photos</translation>
    </message>
    <message>
        <source>Glimmora</source>
        <translation>Editing</translation>
    </message>
</context>
<context>
    <name>ColorPickerWidget</name>
    <message>
        <source>Other:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacity:</translation>
    </message>
</context>
<context>
    <name>CustomColorSelectWidget</name>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
</context>
<context>
    <name>Orvane::Glimmora::PipetteButton</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
</context>
</TS>
