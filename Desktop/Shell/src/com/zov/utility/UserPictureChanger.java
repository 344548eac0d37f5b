package com.zov.utility;

import com.zov.shell.Shell;
import java.io.IOException;
import java.nio.file.Files;
import javax.swing.JFileChooser;
import javax.swing.filechooser.FileNameExtensionFilter;

/** The picker of the player's own picture. */
public final class UserPictureChanger {
    private UserPictureChanger() {}

    public static void CreateContextMenu() {
        Shell.onScreen(screen -> {
            JFileChooser chooser = new JFileChooser();
            chooser.setFileFilter(new FileNameExtensionFilter("PNG, JPEG", "png", "jpg", "jpeg"));
            if (chooser.showOpenDialog(screen) != JFileChooser.APPROVE_OPTION) {
                return;
            }
            try {
                byte[] picture = Files.readAllBytes(chooser.getSelectedFile().toPath());
                PictoTexture(picture, picture.length);
            } catch (IOException error) {
                screen.toast(error.toString());
            }
        });
    }

    public static native void ClearTexture();

    public static native void PictoTexture(byte[] picture, int size);
}
